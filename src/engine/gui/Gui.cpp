/*
 * Wraps ImGui in windows that open in a constructor and close in the destructor, with free
 * functions that put controls into whichever is open. The first window of a frame, or a call to
 * `LineHeight`, makes the context if need be and starts the ImGui frame through `Begun`. Areas and
 * controls are recorded as they are laid out, and `Covers`, `PlaceOf` and `ControlPlaces` answer
 * from the record of the last finished frame. `EndFrame` must come before `Draw`.
 */
#include "engine/gui/Gui.h"

#include <map>
#include <utility>

#include <fmt/format.h>
#include <imgui.h>

#include "engine/gui/GuiContext.h"
#include "engine/input/Screen.h"

namespace Gui {
namespace {

constexpr ImGuiWindowFlags FIXED_WINDOW = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                          ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoNav |
                                          ImGuiWindowFlags_NoFocusOnAppearing;
constexpr float SMALLEST_FONT_SCALE = 0.5f;
constexpr size_t LONGEST_TEXT = 64;     // bytes
constexpr float NARROWEST_FIELD = 2.5;  // lines

std::unique_ptr<GuiContext> sContext;
// A wish that the next control uses up in `MakeRoomFor`, or drops if it takes the full width.
bool sWantsSameLine = false;

GuiContext& Begun() {
    if (!sContext)
        sContext = std::make_unique<GuiContext>();
    sContext->BeginFrame();
    return *sContext;
}

Vec2 Ours(ImVec2 point) {
    return {point.x, point.y};
}

ImVec2 Theirs(Vec2 point) {
    return {point.x, point.y};
}

ImVec4 Theirs(Color color) {
    return {color.r, color.g, color.b, color.a};
}

Vec2 Flipped(Vec2 point) {
    return {point.x, Screen::Height() - point.y};
}

void NoteWindow() {
    const Vec2 corner = Ours(ImGui::GetWindowPos());
    Begun().ThisFrame().areas.push_back({corner, corner + Ours(ImGui::GetWindowSize())});
}

// Asks ImGui about the item submitted last, so it must directly follow its control. One scrolled
// out of sight is not recorded, and `PlaceOf` does not count it.
void NoteControl(std::string_view label) {
    if (ImGui::IsItemVisible())
        Begun().ThisFrame().controls.emplace_back(
            label, Rect{Ours(ImGui::GetItemRectMin()), Ours(ImGui::GetItemRectMax())}.Center());
}

float WidthOf(std::string_view text) {
    return ImGui::CalcTextSize(text.data(), text.data() + text.size()).x;
}

void MakeRoomFor(float width) {
    const float right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
    // The wish is spent whether or not there is room. With the last control ending at 200, a
    // spacing of 6 and a right edge of 260, a width of 50 fits and 60 goes to a new line.
    if (std::exchange(sWantsSameLine, false) &&
        ImGui::GetItemRectMax().x + ImGui::GetStyle().ItemSpacing.x + width <= right)
        ImGui::SameLine();
}

void ShrinkToFit(std::string_view text, float width) {
    // Measures at the current scale, so that must be 1 beforehand, and the caller sets it back to
    // 1 afterwards. A text 118 wide in a width of 90 gives 90 / 120 = 0.75; the 2 also keeps an
    // empty text from dividing by zero.
    ImGui::SetWindowFontScale(std::clamp(width / (WidthOf(text) + 2), SMALLEST_FONT_SCALE, 1.0f));
}

void WriteWrapped(std::string_view text) {
    // Without a space there is no word boundary to wrap at, so the text shrinks instead.
    if (text.find(' ') == text.npos)
        ShrinkToFit(text, ImGui::GetContentRegionAvail().x);
    ImGui::PushTextWrapPos();
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
    ImGui::SetWindowFontScale(1);
}

bool ButtonOfSize(std::string_view label, ImVec2 size) {
    const bool clicked = ImGui::Button(std::string(label).c_str(), size);
    NoteControl(label);
    return clicked;
}

int RefuseCharacter(ImGuiInputTextCallbackData* typed) {
    const Characters allowed = *static_cast<const Characters*>(typed->UserData);
    const bool isDigit = typed->EventChar >= '0' && typed->EventChar <= '9';
    return !(allowed == Characters::Any || isDigit ||
             (allowed == Characters::DigitsAndMinus && typed->EventChar == '-'));
}

}  // namespace

Area::Area(const char* name, Rect room, From from) {
    Begun();
    const float upOrDown = from == From::Top ? 0 : 1;
    // The pivot is the same share as the position: from the bottom of a room of 0 to 400, a window
    // 100 tall hangs on y = 400 and covers 300 to 400, growing upwards.
    ImGui::SetNextWindowPos({room.min.x, Lerp(room.min.y, room.max.y, upOrDown)}, ImGuiCond_Always, {0, upOrDown});
    // Equal least and greatest widths fix the width, while the height follows the content up to
    // the room's.
    ImGui::SetNextWindowSizeConstraints({room.Size().x, 0}, Theirs(room.Size()));
    ImGui::Begin(name, nullptr, FIXED_WINDOW | ImGuiWindowFlags_AlwaysAutoResize);
    NoteWindow();
    sWantsSameLine = false;
}

Area::~Area() {
    ImGui::End();
}

Group::Group(const char* name) {
    Begun();
    constexpr ImGuiWindowFlags UNSEEN = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                        ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoNav |
                                        ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoSavedSettings;
    ImGui::SetNextWindowPos({0, 0}, ImGuiCond_Always);
    ImGui::SetNextWindowSize({0, 0}, ImGuiCond_Always);
    // No `NoteWindow` follows, which keeps the group out of `Covers`.
    ImGui::Begin(name, nullptr, UNSEEN);
    ImGui::BeginGroup();
}

Group::~Group() {
    ImGui::EndGroup();
    ImGui::End();
}

void Area::ScrollToTop() {
    ImGui::SetScrollY(0);
}

Scope::Scope(const void* subject) {
    ImGui::PushID(subject);
}

Scope::~Scope() {
    ImGui::PopID();
}

void Label(std::string_view text, Color color) {
    MakeRoomFor(WidthOf(text));
    ImGui::AlignTextToFramePadding();
    ImGui::PushStyleColor(ImGuiCol_Text, Theirs(color));
    WriteWrapped(text);
    ImGui::PopStyleColor();
}

bool Button(std::string_view label, float height) {
    sWantsSameLine = false;
    const float width = ImGui::GetContentRegionAvail().x;
    // Taken before the label shrinks, since the frame height follows the font scale.
    const float fullHeight = height > 0 ? height : ImGui::GetFrameHeight();
    ShrinkToFit(label, width - ImGui::GetStyle().FramePadding.x * 2);
    const bool clicked = ButtonOfSize(label, {width, fullHeight});
    ImGui::SetWindowFontScale(1);
    return clicked;
}

bool SmallButton(std::string_view label) {
    // Never narrower than it is tall, so a very short label gets a square.
    const float width = std::max(WidthOf(label) + ImGui::GetStyle().FramePadding.x * 2, ImGui::GetFrameHeight());
    MakeRoomFor(width);
    return ButtonOfSize(label, {width, 0});
}

bool Toggle(std::string_view label, bool& on) {
    sWantsSameLine = false;
    const bool before = on;
    // The ## hides the label from view but keeps it as the identity; the text is written apart so
    // that it can wrap.
    ImGui::Checkbox(fmt::format("##{}", label).c_str(), &on);
    NoteControl(label);
    ImGui::SameLine();
    WriteWrapped(label);
    // Refers to the text just written, so a click on it flips the value as one on the box does.
    on ^= ImGui::IsItemClicked();
    return on != before;
}

bool TextField(std::string_view name, std::string& text, Characters allowed) {
    MakeRoomFor(NARROWEST_FIELD * LineHeight());
    std::array<char, LONGEST_TEXT + 1> buffer{};
    // `copy` adds no terminator; the zeroed extra byte is one. Only the first 64 bytes of a longer
    // text get in.
    text.copy(buffer.data(), LONGEST_TEXT);
    ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x);
    const bool edited = ImGui::InputText(fmt::format("##field {}", name).c_str(), buffer.data(), buffer.size(),
                                         ImGuiInputTextFlags_CallbackCharFilter | ImGuiInputTextFlags_AutoSelectAll,
                                         RefuseCharacter, &allowed);
    NoteControl(name);
    if (edited)
        text = buffer.data();
    return edited;
}

void SameLine() {
    sWantsSameLine = true;
}

void NewLine() {
    sWantsSameLine = false;
}

Strip::Strip(const void* subject, Rect place, float contentWidth, float& scroll) {
    Begun();
    ImGui::SetNextWindowPos(Theirs(place.min));
    ImGui::SetNextWindowSize(Theirs(place.Size()));
    ImGui::SetNextWindowContentSize({contentWidth, 0});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::Begin(fmt::format("strip {}", subject).c_str(), nullptr,
                 FIXED_WINDOW | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_HorizontalScrollbar);
    ImGui::PopStyleVar();
    NoteWindow();

    // The one under the pointer leads, and the wheel runs it sideways.
    if (ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem))
        scroll = std::clamp(ImGui::GetScrollX() - ImGui::GetIO().MouseWheel * LineHeight() * 3, 0.0f,
                            ImGui::GetScrollMaxX());
    if (scroll != ImGui::GetScrollX())
        ImGui::SetScrollX(scroll);
    // Uses the new scroll and not ImGui's, which takes up `SetScrollX` only at the next `Begin`.
    mOrigin = place.min - Vec2(scroll, 0);
}

Strip::~Strip() {
    ImGui::End();
}

void Strip::Fill(Rect rect, Color color) const {
    ImGui::GetWindowDrawList()->AddRectFilled(Theirs(mOrigin + rect.min), Theirs(mOrigin + rect.max),
                                              ImGui::GetColorU32(Theirs(color)));
}

void Strip::Write(Vec2 place, std::string_view text) const {
    ImGui::GetWindowDrawList()->AddText(Theirs(mOrigin + place), IM_COL32_WHITE, text.data(),
                                        text.data() + text.size());
}

float LineHeight() {
    Begun();
    return ImGui::GetTextLineHeight();
}

bool IsTyping() {
    return sContext && sContext->IsTyping();
}

bool Covers(Vec2 point) {
    const auto holdsPoint = [point](Rect area) { return area.Contains(Flipped(point)); };
    return sContext && std::ranges::any_of(sContext->LastFrame().areas, holdsPoint);
}

std::optional<Vec2> PlaceOf(std::string_view label) {
    if (!sContext)
        return std::nullopt;
    std::map<std::string_view, int> seen;
    // For "remove#2" the first "remove" counts as #1 and is passed over, and the second matches.
    for (const auto& [name, place] : sContext->LastFrame().controls)
        if (name == label || fmt::format("{}#{}", name, ++seen[name]) == label)
            return Flipped(place);
    return std::nullopt;
}

std::vector<Vec2> ControlPlaces() {
    std::vector<Vec2> places;
    if (sContext)
        for (const auto& [name, place] : sContext->LastFrame().controls)
            places.push_back(Flipped(place));
    return places;
}

void EndFrame() {
    if (sContext)
        sContext->EndFrame();
}

void Draw(Int2 window) {
    if (sContext)
        sContext->Draw(window);
}

void Shutdown() {
    sContext.reset();
}

}  // namespace Gui
