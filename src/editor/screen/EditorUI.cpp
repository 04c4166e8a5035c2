/*
 * Keeps the tool state of the editor and draws the panels of the level's settings, then hands the
 * selected cell on to OnGUICustom. The button sweeps compare against mState, so the state has to
 * be set before one of them is called. Text typed into number fields lives in optional buffers
 * between GUI passes, and emptying a buffer makes the next pass fill it from the data again. The
 * width is measured lazily: a change of blocks marks it stale, and DrawWidth measures it before
 * showing it.
 */
#include "editor/screen/EditorUI.h"

#include <fmt/format.h>

#include "editor/Editing.h"
#include "editor/files/EditorLoadLevelUI.h"
#include "editor/map/EditorMap.h"
#include "editor/screen/EditorBtn.h"
#include "editor/screen/LevelsTool.h"
#include "editor/spikes/EditorSpikesEditor.h"
#include "engine/assets/AssetFolder.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Describe.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "platform/Platform.h"
#include "platform/Window.h"

REGISTER_COMPONENT(EditorUI);

namespace {

constexpr Int2 LANDSCAPE_WINDOW{1600, 900};
constexpr Color TOO_WIDE_COLOR{1, 0, 0, 1};
constexpr Color BAD_NEWS_COLOR{1, 0.85f, 0.3f, 1};
constexpr float WIDTH_PANEL_LIFT = 50;  // pixels from the bottom of the screen to the bottom of the width's panel

/// The room of the width's panel, which stands on its bottom: a tenth of the screen wide, a little past its middle.
Rect WidthRoom() {
    const Vec2 screen = Screen::Size();
    // On a screen of 1800 x 900 the panel spans x from 1000 to 1180 and ends at y 850.
    return {{screen.x / 1.8f, 0}, {screen.x / 1.8f + screen.x / 10, screen.y - WIDTH_PANEL_LIFT}};
}

}  // namespace

void EditorUI::Describe(Fields& fields) {
    FIELD(mEnableCtrlCV);
    FIELD(mStatus);
}

void EditorUI::OnCreate() {
    sInstance = this;
    if (Screen::IsPortrait())
        ThePlatform().window->Resize(LANDSCAPE_WINDOW);
}

void EditorUI::OnFrame() {
    if (!Input::WasPressed(MouseButton::Middle))
        return;
    // Clear has to come first, since the sweep compares each button with mState: it then disables
    // those whose state is not Idle or whose property type is not COUNT.
    Clear();
    SetStateSetProperty(CellPropertyData::eType::COUNT);
}

void EditorUI::Clear() {
    mState = eState::Idle;
    mFlavour = CellData::NO_FLAVOUR;
}

void EditorUI::RegisterButton(EditorBtn& button) {
    mButtons.emplace_back(&button);
}

void EditorUI::SetStateSetBlock() {
    for (EditorBtn* button : mButtons)
        if (button->mState != mState)
            button->Disable();
}

void EditorUI::SetStateSetProperty(CellPropertyData::eType type) {
    mSelectedPropertyType = type;
    for (EditorBtn* button : mButtons)
        if (button->mState != mState || button->mPropertyType != type)
            button->Disable();
}

void EditorUI::SetStateSetCollectible(CollectibleData::eType type) {
    mSelectedCollectibleType = type;
    for (EditorBtn* button : mButtons)
        if (button->mState != mState || button->mCollectibleType != type)
            button->Disable();
}

void EditorUI::Clean() {
    // Reset to nothing rather than to an empty string, because an empty string is what remains
    // when the designer clears a field, and that must not be refilled under the cursor.
    mAutoDelay = mAutoDeactivateDelay = mBaseSpikeDelay = std::nullopt;
    mScrollIsStale = true;
}

void EditorUI::ResetTempValues() {
    // The level's two buffers are emptied here and not in Clean, so that selecting another cell
    // leaves a half-typed level setting alone.
    Clean();
    mTimeAttackTime = mMinMove = std::nullopt;
}

bool EditorUI::isCtrlCVEnabled() const {
    return mEnableCtrlCV && mEnableCtrlCV->IsOn();
}

void EditorUI::CalculateLevelSize() {
    mLevelSizeIsStale = false;
    if (EditorMap::sInstance)
        mCurLevelSize = LevelsTool::GetMinMaxHorizontalDistAvg(EditorMap::sInstance->GetCellDataList());
}

void EditorUI::ShowStatus(const std::string& text, bool isBadNews) const {
    if (!mStatus)
        return;
    mStatus->SetText(text);
    // Set on every call, so that good news after bad goes back to white.
    mStatus->SetColor(isBadNews ? BAD_NEWS_COLOR : WHITE);
}

void EditorUI::GenerateThemeList() {
    mThemeList = AssetFolder::ListFolders("Resources/Prefabs/Cells");
}

void EditorUI::OnGui() {
    if (!EditorMap::sInstance)
        return;
    DrawWidth();
    DrawMinMove();
    DrawFlags();
    DrawTheme();

    // While its tab shows, the timing tool inspects a cell of its own: the spikes selected last.
    const bool timingToolInspects =
        EditorSpikesEditor::sInstance && EditorSpikesEditor::sInstance->IsActiveAndEnabled();
    EditorCell* selected = EditorMap::sInstance->mCellSelected;
    if (!selected || mState == eState::MultiSelect || timingToolInspects)
        return;
    // The exchange stores the new cell and hands back the old one, so this runs once per change of
    // selection. Without Clean, the fields would show the new cell the text typed for the last.
    if (selected != std::exchange(mCurrentCellSelected, selected)) {
        if (EditorLoadLevelUI::sInstance)
            EditorLoadLevelUI::sInstance->Close();
        Clean();
    }
    OnGUICustom(*selected);
}

// The text is kept apart from the number, so that half-typed input such as "1." is not rewritten
// as "1" in the next pass. An emptied field answers false and leaves the last number in force.
bool EditorUI::DecimalField(const char* label, TextBuffer& buffer, float& value) {
    if (!buffer)
        buffer = fmt::format("{}", value);
    Gui::Label(label);  // The field goes under it, as the labels are long.
    const bool edited = Gui::TextField(label, *buffer) && !buffer->empty();
    if (edited)
        value = Editing::ReadDecimal(*buffer);
    return edited;
}

bool EditorUI::ThemeMenu(const char* label, bool& isOpen, std::string& theme) {
    if (Gui::Button(label + theme)) {
        isOpen = !isOpen;
        GenerateThemeList();
    }
    if (!isOpen)
        return false;
    // The loop runs on after a pick, so that the whole list is still drawn in that pass. The list
    // was open on entry, so isOpen can be false afterwards only through a pick, which is what the
    // answer reports.
    for (const std::string& name : mThemeList) {
        if (Gui::Button(name)) {
            theme = name;
            isOpen = false;
        }
    }
    return !isOpen;
}

void EditorUI::DrawWidth() {
    // However many blocks change between two passes, they cost one measurement.
    if (mLevelSizeIsStale)
        CalculateLevelSize();
    const Gui::Area area("Width", WidthRoom(), Gui::Area::From::Bottom);
    // The limit itself still passes. Extremes of -4 and 4 across the view give 8 / sqrt(2) = 5.66
    // and stay white; -4 and 5 give 6.36 and turn red.
    Gui::Label(WidthLabel(), mCurLevelSize > LevelsTool::MAX_WIDTH_ACCEPTABLE ? TOO_WIDE_COLOR : WHITE);
    if (Gui::Button("recalculate"))
        CalculateLevelSize();
}

std::string EditorUI::WidthLabel() const {
    return fmt::format("width : {}", mCurLevelSize);
}

void EditorUI::DrawMinMove() {
    int& moves = EditorMap::sInstance->mMinMove;
    if (!mMinMove)
        mMinMove = std::to_string(moves);
    const Gui::Area area("Moves", Editing::Column(0.4f, 1 / 15.0f));
    Gui::Label("minMove");
    // An emptied field keeps the old number, while text that does not read as one stores 0.
    if (Gui::TextField("minMove", *mMinMove) && !mMinMove->empty())
        moves = Editing::ReadInt(*mMinMove).value_or(0);
}

void EditorUI::DrawFlags() {
    EditorMap& map = *EditorMap::sInstance;
    const Gui::Area area("Flags", Editing::Column(0.5f, 0.1f));
    Gui::Toggle("Disable Assisted Jump", map.mDisableAssistedJump);
    Gui::Toggle("TimeAttack", map.mHasTimeAttack);
    // Switching the time attack off hides the two settings below, but their values stay in the
    // map.
    if (!map.mHasTimeAttack)
        return;
    DecimalField("TimeAttackObjective", mTimeAttackTime, map.mTimeAttackOptimalTime);
    Gui::Toggle("OverrideCollectibles", map.mTimeAttackOverrideCollectibles);
}

void EditorUI::DrawTheme() {
    const Gui::Area area("Theme", Editing::Column(0.6f, 0.1f));
    if (ThemeMenu("theme : ", mThemeMenuOpen, EditorMap::sInstance->mTheme))
        EditorMap::sInstance->Reload();
}
