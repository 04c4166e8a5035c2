/*
 * Runs the ImGui frame and draws its output with the engine's own shader and mesh. `BeginFrame`
 * does its work once a frame, on the first call: it fits font and style to the screen, hands over
 * the input and starts ImGui's frame. `EndFrame` turns that into a picture, moves the record of
 * areas and controls to the last frame and claims or gives up text input. `Draw` then paints the
 * picture, and a frame that never began leaves it nothing to do.
 */
#include "engine/gui/GuiContext.h"

#include <utility>

#include <imgui.h>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Time.h"
#include "engine/text/Font.h"
#include "engine/widgets/controls/InputField.h"

namespace {

constexpr int LINES_ACROSS_SCREEN = 108;  // The areas are shares of the screen's width, and the letters grow with them.
constexpr int SMALLEST_FONT = 13;
// ImGui demands a time step above zero.
constexpr float SHORTEST_FRAME = 1e-4f;

// Both stages share this text. Pixels run down from the top left, so y is turned over: (0, 0)
// becomes (-1, 1). Colours leave multiplied by their alpha, white at 0.5 giving 0.5 in all four
// channels, and the font's red channel is the coverage.
constexpr const char* SHADER = R"(
#ifdef VERTEX
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uWindow;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    gl_Position = vec4((aPosition / uWindow * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
}
#endif
#ifdef FRAGMENT
uniform sampler2D uFont;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vColor * texture(uFont, vUv).r; }
#endif
)";

// Must agree with the attributes given to `mMesh` and the locations in the shader.
struct GuiVertex {
    Vec2 position, uv;
    Vec4 color;
};

// ImGui learns of no other keys but the modifiers, and typed text goes its own way. The
// constructor and `PassInputOn` both index by the engine's key number.
constexpr std::pair<ImGuiKey, Key> EDITING_KEYS[] = {
    {ImGuiKey_Tab, Key::Tab},       {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_Home, Key::Home},     {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_End, Key::End},       {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Delete, Key::Delete}, {ImGuiKey_Enter, Key::Return},
    {ImGuiKey_Escape, Key::Escape}, {ImGuiKey_A, Key::A},
    {ImGuiKey_C, Key::C},           {ImGuiKey_V, Key::V},
    {ImGuiKey_X, Key::X},           {ImGuiKey_Z, Key::Z}};

constexpr std::pair<ImGuiCol, const char*> PALETTE[] = {
    {ImGuiCol_WindowBg, "#1d2747ee"},     {ImGuiCol_Button, "#3b7fd4"},    {ImGuiCol_ButtonHovered, "#4f9bf0"},
    {ImGuiCol_ButtonActive, "#2f66ad"},   {ImGuiCol_FrameBg, "#3a4778"},   {ImGuiCol_FrameBgHovered, "#47568f"},
    {ImGuiCol_FrameBgActive, "#47568f"},  {ImGuiCol_CheckMark, "#5fe89a"}, {ImGuiCol_ScrollbarBg, "#00000000"},
    {ImGuiCol_ScrollbarGrab, "#ffffff55"}};

ImGuiStyle StyleFor(float line) {
    ImGuiStyle style;
    style.WindowPadding = {line * 0.5f, line * 0.5f};
    style.FramePadding = {line * 0.45f, line * 0.25f};
    style.ItemSpacing = {line * 0.3f, line * 0.3f};
    style.WindowRounding = line * 0.5f;
    style.FrameRounding = line * 0.3f;
    style.ScrollbarSize = line * 0.7f;
    style.WindowBorderSize = 0;
    style.WindowMinSize = {1, 1};
    for (const auto& [role, text] : PALETTE) {
        const Color color = Color::Parse(text).value();
        style.Colors[role] = {color.r, color.g, color.b, color.a};
    }
    return style;
}

void Upload(const ImDrawList& list, VertexArray& mesh) {
    std::vector<GuiVertex> vertices;
    vertices.reserve(list.VtxBuffer.size());
    for (const ImDrawVert& vertex : list.VtxBuffer) {
        const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
        vertices.push_back(
            {{vertex.pos.x, vertex.pos.y}, {vertex.uv.x, vertex.uv.y}, {color.x, color.y, color.z, color.w}});
    }
    mesh.SetVertices(std::as_bytes(std::span(vertices)));
    // Widened to 32 bits, whatever size ImGui's own indices have.
    mesh.SetIndices(std::vector<uint32_t>(list.IdxBuffer.begin(), list.IdxBuffer.end()));
}

PixelRect ScissorOf(ImVec4 clip, Int2 window) {
    const Int2 topLeft = glm::clamp(Int2(clip.x, clip.y), Int2(0), window);
    // Held to `topLeft` at least, so a clip outside the window gives an empty rectangle and no
    // negative size.
    const Int2 bottomRight = glm::clamp(Int2(clip.z, clip.w), topLeft, window);
    // The scissor counts from the bottom: in a window 600 high, a clip from y = 50 to 250 starts
    // at 600 - 250 = 350.
    return {{topLeft.x, window.y - bottomRight.y}, bottomRight - topLeft};
}

}  // namespace

GuiContext::GuiContext()
    : mShader("Gui", SHADER),
      mMesh({sizeof(GuiVertex),
             {{0, 2, offsetof(GuiVertex, position)},
              {1, 2, offsetof(GuiVertex, uv)},
              {2, 4, offsetof(GuiVertex, color)}}}) {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    for (const auto& [role, key] : EDITING_KEYS)
        io.KeyMap[role] = static_cast<int>(key);
}

GuiContext::~GuiContext() {
    if (mIsTyping)
        Input::SetTextInput(false);
    ImGui::DestroyContext();
}

void GuiContext::Dress(int fontSize) {
    mFontSize = fontSize;
    ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    fonts.Clear();
    if (const auto font = Font::Default())
        fonts.AddFontFromFileTTF(font->File().c_str(), fontSize, nullptr, fonts.GetGlyphRangesCyrillic());
    fonts.Build();
    // The old texture no longer matches the atlas; `Draw` uploads the new one when it finds none.
    mFont.reset();
    ImGui::GetStyle() = StyleFor(fontSize);
}

void GuiContext::PassInputOn() const {
    ImGuiIO& io = ImGui::GetIO();
    const Vec2 screen = glm::max(Screen::Size(), 1);
    io.DisplaySize = {screen.x, screen.y};
    io.DeltaTime = std::max(Time::UnscaledDelta(), SHORTEST_FRAME);

    // A finger stands in for the mouse.
    const std::span<const Touch> touches = Input::Touches();
    const Vec2 pointer = touches.empty() ? Input::MousePosition() : touches.front().position;
    io.MousePos = {pointer.x, screen.y - pointer.y};
    // A touch that is over still gives its position, so the release lands where the finger left.
    io.MouseDown[ImGuiMouseButton_Left] = !touches.empty() && !touches.front().IsOver();
    io.MouseWheel = Input::Wheel();

    for (const auto& [role, key] : EDITING_KEYS)
        io.KeysDown[static_cast<int>(key)] = Input::IsHeld(key);
    io.KeyCtrl = Input::IsHeld(Key::LeftControl) || Input::IsHeld(Key::RightControl);
    io.KeyShift = Input::IsHeld(Key::LeftShift) || Input::IsHeld(Key::RightShift);
    io.AddInputCharactersUTF8(std::string(Input::TypedText()).c_str());
}

void GuiContext::BeginFrame() {
    if (std::exchange(mHasBegun, true))
        return;
    // A width of 1920 gives 17 pixels, and 1280 gives 11, raised to 13. The atlas must not change
    // once `NewFrame` has begun, so this comes first.
    if (const int fontSize = std::max(Screen::Width() / LINES_ACROSS_SCREEN, SMALLEST_FONT); fontSize != mFontSize)
        Dress(fontSize);
    PassInputOn();
    ImGui::NewFrame();
}

void GuiContext::EndFrame() {
    mHasPicture = std::exchange(mHasBegun, false);
    if (mHasPicture)
        ImGui::Render();
    // Happens in a frame without GUI too, so that `Covers` does not go on answering for areas that
    // are gone.
    mLastFrame = std::exchange(mThisFrame, {});

    // A widget's field may have taken the keyboard in the same click that left ours.
    const bool isTyping = mHasPicture && ImGui::GetIO().WantTextInput;
    // Reports changes only, so a widget's own text input is left alone in other frames.
    if (isTyping != std::exchange(mIsTyping, isTyping))
        Input::SetTextInput(isTyping || InputField::IsAnyEditing());
}

void GuiContext::UploadFont() {
    unsigned char* coverage = nullptr;
    Int2 size{};
    ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&coverage, &size.x, &size.y);
    mFont = std::make_unique<Texture>(size, Texture::Format::Red);
    mFont->Write({{}, size}, std::span(coverage, size.x * size.y));
}

void GuiContext::Draw(Int2 window) {
    if (!mHasPicture || !mShader.Use())
        return;
    if (!mFont)
        UploadFont();
    mFont->Bind();
    mShader.Set("uFont", 0);
    mShader.Set("uWindow", Vec2(window));
    Gpu::SetState(OVERLAY_STATE);

    const ImDrawData& picture = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(picture.CmdLists, picture.CmdListsCount)) {
        // One mesh serves all lists, so each must be drawn before the next overwrites it.
        Upload(*list, mMesh);
        for (const ImDrawCmd& command : list->CmdBuffer) {
            Gpu::SetScissor(ScissorOf(command.ClipRect, window));
            mMesh.Draw(command.IdxOffset, command.ElemCount);
        }
    }
    // Otherwise the last command's rectangle would stay in force for what is drawn next.
    Gpu::SetScissor(std::nullopt);
}
