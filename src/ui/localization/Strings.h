/*
 * Keeps the string keys in one list, `LOCALIZATION_KEYS`, and expands it twice: first into a
 * constant for each key, then into `ALL`, an array of those constants in list order. A new key
 * therefore needs one `KEY(...)` entry here and its text in the string files. Code that uses a
 * constant with `GetString` has a misspelt name caught by the compiler, whereas a misspelt literal
 * shows up just at run time as a "missing" text. The list macro takes the macro to apply as its
 * argument, and is undefined at the end so that it does not reach the files that include this one.
 */
#pragma once

#include <string_view>

// clang-format off
#define LOCALIZATION_KEYS(KEY) \
    KEY(play) KEY(time_attack_result) KEY(level) KEY(congratulation) KEY(time_attack_failed) \
    KEY(goal_reach_end_of_level) KEY(goal_collect_star) KEY(goal_time_attack) KEY(time_attack_best_time) \
    KEY(time_attack_objective) KEY(goal_collect_star_failed) KEY(goal_collect_star_success) KEY(settings_sfx_volume) \
    KEY(settings_music_volume) KEY(settings_reset_save) KEY(settings_enable_dev_worlds) KEY(settings_toggle_god_mode) \
    KEY(settings_title) KEY(settings_test_dialog) KEY(tuto_move_0) KEY(tuto_move_1) KEY(tuto_move_2) KEY(watch_ad) \
    KEY(settings_battery_saver) KEY(settings_profile) KEY(settings_cloud_sync) KEY(credits_title) \
    KEY(credits_game) KEY(credits_font) KEY(credits_instruments) KEY(credits_libraries) KEY(credits_makers) \
    KEY(credits_soundfont) KEY(achievements_title) KEY(achievements_earned) \
    KEY(tuto_arcade_0) KEY(tuto_arcade_1) KEY(tuto_map_0) KEY(tuto_map_1) \
    KEY(refill_energy) KEY(remove_energy_limit) KEY(need_energy_pannel_title) KEY(invite_to_rate_title) \
    KEY(no_ads_and_infinite_energy_pannel_title) KEY(buy_no_ads_and_infinite_energy_button) \
    KEY(demo_inactive_warning) KEY(want_to_quit_the_game) KEY(tos_and_privacy_policy) \
    KEY(tos_and_privacy_policy_title) KEY(ok) KEY(action_need_internet) KEY(restore_purchase_button) \
    KEY(restore_purchase_failed) KEY(restore_purchase_succeed) KEY(characters_shop_title) KEY(gems_shop_title) \
    KEY(powers_shop_title) KEY(privacy_policy) KEY(terms_of_service) KEY(gems_shop_description) \
    KEY(power_shop_description) KEY(characters_shop_description) KEY(special_offer_dialog_content) \
    KEY(save_money_title) KEY(power_incentive_content) KEY(want_to_recover_cloud_save) \
    KEY(want_to_recover_more_recent_cloud_save) KEY(local_savegame_up_to_date) KEY(cloud_sync_disable) \
    KEY(cloud_sync_disabled) KEY(cloud_sync_enabled) KEY(tuto_power_touch_power_icon) KEY(item_unlocked) \
    KEY(item_obtained) KEY(select) KEY(equipped) KEY(yes) KEY(no) KEY(map_fragment_item_name) \
    KEY(map_fragment_item_description) KEY(gem_resource_item_name) KEY(energy_resource_item_name) \
    KEY(power_resource_item_name) KEY(gem_resource_item_count) KEY(energy_resource_item_count) \
    KEY(power_resource_item_count) KEY(item_locked) KEY(new_string) KEY(IAP_purchase_failed) \
    KEY(IAP_already_purchased) KEY(loading_screen_load_text) KEY(toggle_mode_eco) KEY(quality_high) \
    KEY(quality_medium) KEY(quality_low) KEY(energy_full_notif_content) KEY(quality_settings) \
    KEY(shop_not_available_demo) KEY(contact_us) KEY(level_complete) KEY(rate_us_button) \
    KEY(achievement_name_journey_begins) KEY(achievement_desc_journey_begins) KEY(achievement_name_unlocked_spikes) \
    KEY(achievement_desc_unlocked_spikes) KEY(achievement_name_unlocked_ice) KEY(achievement_desc_unlocked_ice) \
    KEY(achievement_name_unlocked_host) KEY(achievement_desc_unlocked_host) KEY(achievement_name_used_power) \
    KEY(achievement_desc_used_power) KEY(achievement_name_completed_50_levels) \
    KEY(achievement_desc_completed_50_levels) KEY(achievement_name_completed_100_levels) KEY(achievement_name_completed_200_levels) \
    KEY(achievement_desc_completed_200_levels) \
    KEY(achievement_desc_completed_100_levels) KEY(achievement_name_Made_1000_vantrels) \
    KEY(achievement_desc_Made_1000_vantrels) KEY(achievement_name_completed_20_lvls_spikes) \
    KEY(achievement_desc_completed_20_lvls_spikes) KEY(achievement_name_completed_20_lvls_ice) \
    KEY(achievement_desc_completed_20_lvls_ice) KEY(achievement_name_completed_20_lvls_ghost) \
    KEY(achievement_desc_completed_20_lvls_ghost) KEY(coming_soon) KEY(special_offer) KEY(ad_remover_item) \
    KEY(infinite_energy_item) KEY(obtain) KEY(not_now) KEY(accept) KEY(buy) KEY(skip) KEY(want_to_skip) \
    KEY(inifinite_mode_restart) KEY(hint_use_level_skipper) KEY(ios_savegame_failed) KEY(shop_processing) \
    KEY(best_score) KEY(rank_0) KEY(rank_1) KEY(rank_2) KEY(rank_3) KEY(rank_4) KEY(rank_5) KEY(rank_6) KEY(rank_7) \
    KEY(rank_8) KEY(rank_9) KEY(rank_10) KEY(rank_11) KEY(rank_12) KEY(rank_13) KEY(rank_14) \
    KEY(chest_ready_notif_content) KEY(free_chest_ready_notif_content) KEY(share_catch_phrase_one) \
    KEY(share_catch_phrase_two) KEY(share_catch_phrase_three) KEY(share_catch_phrase_four) \
    KEY(back_to_map_from_infinite_mode) KEY(free) KEY(arcade_player_best_score) KEY(arcade_leaderboard_you) \
    KEY(arcade_new_chest_no_more_space) KEY(arcade_score_perfect) KEY(arcade_score_great) KEY(arcade_score_good) \
    KEY(arcade_score_ok) KEY(arcade_dialog_player_boosts) KEY(arcade_chest_open_now) KEY(arcade_end_xp_double) \
    KEY(next) KEY(free_energy) KEY(want_to_keep_playing) KEY(close) KEY(share) KEY(no_activity_notif_0) \
    KEY(no_activity_notif_1) KEY(no_activity_notif_2) KEY(no_activity_notif_3) KEY(no_activity_notif_4) \
    KEY(arcade_bonus_timer_refill) KEY(boost_shield) KEY(boost_shield_info) KEY(boost_freeze) KEY(boost_freeze_info) \
    KEY(boost_refill) KEY(boost_refill_info) KEY(boost_shield_count) KEY(boost_freeze_count) KEY(boost_refill_count) \
    KEY(arcade_continue) KEY(arcade_restart) KEY(arcade_quit) \
    KEY(arcade_times_up) KEY(arcade_new_record) KEY(leaderboard_player) KEY(advertisment_1) KEY(advertisment_2) \
    KEY(arcade_incentive_notif_content) KEY(bonus_shop_description) KEY(arcade_title) KEY(loot_info_title) \
    KEY(arcade_chest_leave_it) KEY(play_dev) KEY(locked_path_01) KEY(locked_path_02) KEY(locked_path_03) \
    KEY(locked_path_04) KEY(locked_path_05) KEY(select_age_title) KEY(select_age_dialog_content) \
    KEY(arcade_reminder_notif_content) KEY(age_at_least_18) KEY(age_under_18) KEY(select_user_age_button_text) \
    KEY(get_more_chest_playing_arcade) KEY(service_not_available_at_the_moment) KEY(in_app_purchase_not_available) \
    KEY(continue_with_ads) KEY(support_us) KEY(obtain_now) KEY(skin_name_pirate) \
    KEY(skin_name_default) KEY(skin_name_lime) KEY(skin_name_plum) KEY(skin_name_cloud) KEY(skin_name_magnet) \
    KEY(Ad_skin_pirate_title) \
    KEY(Ad_special_offer_title) KEY(Ad_special_offer_desc) KEY(Ad_big_chest_title) KEY(Ad_big_chest_desc) \
    KEY(support_us_dialog_title) KEY(support_us_dialog_description) KEY(special_offer_dialog_content_NE) \
    KEY(Ad_special_offer_title_no_energy) KEY(buy_no_ads) KEY(no_ads_pannel_title) KEY(buy_no_ads_button) \
    KEY(setting_hide_controller) KEY(want_to_hint) KEY(want_to_hint_real) KEY(hint_use_level_hint) KEY(tutorial)
// clang-format on

/// The keys of the string files in assets/Resources/Values. Each constant holds its own name.
namespace Localization::Strings {

// `KEY(play)` becomes `inline constexpr const char* play = "play";`. The spelling of the name is
// the key itself, and lookups tell upper from lower case, so renaming an entry means renaming it
// in every string file too; otherwise the lookup falls back to English or reports the key as
// missing. A key must be a valid identifier and no C++ keyword. Some, such as `free`, are also
// names of C library functions: the namespace keeps them apart, but a `using namespace` for it can
// make the plain name ambiguous. `inline` lets all files that include this header share one
// definition.
#define AS_CONSTANT(name) inline constexpr const char* name = #name;
// This expansion has to come before `ALL`, whose elements are these constants. The entries are
// parted by spaces alone, so each helper macro brings its own semicolon or comma; the comma after
// the last element is allowed in the braces. `ALL[0]` is "play" and `ALL[1]` is
// "time_attack_result", so inserting an entry shifts the positions behind it. A key listed twice
// does not compile, as its constant would be defined twice. Within the list every line but the
// last needs its backslash, and a `//` comment there would swallow the entries that follow.
LOCALIZATION_KEYS(AS_CONSTANT)
#undef AS_CONSTANT

#define AS_ITEM(name) name,
inline constexpr std::string_view ALL[] = {LOCALIZATION_KEYS(AS_ITEM)};
#undef AS_ITEM

}  // namespace Localization::Strings

#undef LOCALIZATION_KEYS
