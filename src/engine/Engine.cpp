/*
 * Drives the scene one frame at a time and passes pause, focus and quit on to its active
 * components. RunFrame fixes the order in which the engine's parts take their turn; they share the
 * scene graph and the clock rather than call one another from here. ResetProcessState puts that
 * shared state back between one engine and the next.
 */
#include "engine/Engine.h"

#include "engine/animation/Animator.h"
#include "engine/assets/AssetFolder.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Mixer.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Random.h"
#include "engine/render/Rendering.h"
#include "engine/render/materials/ShaderValues.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/render/sprites/SpriteAtlas.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/input/Pointers.h"

Engine::Engine() : mInterface(Widgets::Draw), mGui(Gui::Draw) {}

Engine::~Engine() {
    // The scene goes first, since its objects may still use the interface and the assets while
    // they are torn down.
    Scenes::Unload();
    Gui::Shutdown();
    Resources::ReleaseAll();
}

void Engine::RunFrame(float seconds) {
    SceneGraph& scene = SceneGraph::Get();
    Time::Advance(seconds);

    scene.SendStart();
    Pointers::SendEvents();
    scene.SendFrame();
    scene.Routines().ResumeTimed();
    scene.SendStart();  // Nothing is drawn before it has started.
    // Animation follows the frame events and the timed routines, so a trigger set in either
    // already shows in this frame's picture.
    Animator::StepAll();
    ParticleEmitter::AdvanceAll(Time::Delta());
    scene.SendAfterFrame();
    // Layout waits for the after-frame events, so that what they change in a widget is placed
    // before it is drawn.
    Widgets::LayOut();
    scene.SendGui();
    Gui::EndFrame();
    if (mShowsFrames)
        Rendering::ShowFrame();
    scene.Routines().ResumeAtEndOfFrame();

    scene.Collect();
    Scenes::ContinueLoad();
}

void Engine::ResetProcessState() {
    Scenes::Unload();
    SceneGraph::Get().Collect();
    SceneGraph::Get().Routines().Restart();
    Resources::ReleaseAll();
    AssetFolder::Reset();
    Time::sDelta = Time::sUnscaledDelta = 0;
    Time::sScale = 1;
    Time::sNow = Time::sUnscaledNow = 0;
    Time::sFrame = 0;
    Input::Reset();
    Screen::Reset();
    Mixer::Reset();
    ResetRandomStreams();
    Rendering::SetResolutionScale(1);
    SpriteAtlas::Shared() = SpriteAtlas();  // Sprites that are still there keep their pages.
    GlyphAtlas::Shared() = GlyphAtlas();
    ShaderValues::Global() = ShaderValues();
    Scenes::SetOrder({});
}

void Engine::SendPause(bool paused) {
    SceneGraph::Get().SendToActive([paused](Component& component) { component.OnPause(paused); });
}

void Engine::SendFocus(bool focused) {
    SceneGraph::Get().SendToActive([focused](Component& component) { component.OnFocus(focused); });
}

void Engine::SendQuit() {
    SceneGraph::Get().SendToActive([](Component& component) { component.OnQuit(); });
}
