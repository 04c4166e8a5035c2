/*
 * Runs one cell of the grid: it turns the records into rules, gives them a view, and passes
 * characters, turns and frames on to them in the order they were attached. Init comes before
 * InitialiseDisplay, which links the rules to their displays. For a new try, Reinit takes back
 * what Fall, Remove and Unload did to the flags.
 */
#include "level/grid/Cell.h"

#include "engine/animation/Animator.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/Describe.h"
#include "level/movement/Character.h"
#include "level/views/PrefabManager.h"
#include "level/views/PropertyDisplayLinker.h"
#include "presentation/helpers/EasyAnimatorDisabler.h"

using eType = CellPropertyData::eType;

REGISTER_COMPONENT(Cell);

void Cell::Describe(Fields& fields) {
    FIELD(mDisplayContainer);
}

void Cell::Init(const CellData& data) {
    mPos = data.mPos;
    mTheme = data.mTheme;
    mFlavour = data.mFlavour;
    mAnimator = GetComponent<Animator>();
    mAnimatorDisabler = GetComponent<EasyAnimatorDisabler>();
    for (const auto& record : data.Properties())
        AttachProperty(record);
}

CellProperty& Cell::AttachProperty(std::shared_ptr<CellPropertyData> propData) {
    CellProperty& rule = *mProperties.emplace_back(CellProperty::Create(std::move(propData)));
    rule.mLinkedCell = this;
    // HaveProperty answers from this mask, so it must be updated before the ice check below.
    mPropertyMask |= MaskOf(rule.type());
    mUnfreezeOnEnter = !HaveProperty(eType::Ice);
    RecalculateBlocking();
    return rule;
}

bool Cell::RecalculateBlocking() {
    // Cached for blocking() and AsTile(), so it has to run again whenever a rule's answer changes.
    // One blocking rule is enough; a cell without rules does not block.
    return mBlocking = std::ranges::any_of(mProperties, &CellProperty::block);
}

void Cell::InitialiseDisplay(const std::string& levelTheme, bool isEditor) {
    if (SceneObject* view = PrefabManager::GetPrefab(*this, levelTheme, mDisplayContainer)) {
        mMesh = view->GetComponentInChildren<MeshRenderer>();
        mPropertyDisplayLinker = view->GetComponent<PropertyDisplayLinker>();
        if (!mPropertyDisplayLinker)
            return;
        LinkViews();
    }
    // Separate passes: no rule applies its display before all of them have been reset.
    for (const auto& rule : mProperties)
        rule->Reinit(false);
    for (const auto& rule : mProperties)
        rule->ApplyDisplay();
    for (const auto& rule : mProperties)
        if (isEditor && rule->type() == eType::Ghost)
            rule->Activate();
}

void Cell::LinkViews() {
    for (const auto& rule : mProperties)
        rule->SetDisplay(mPropertyDisplayLinker->GetProperty(rule->type()));
    if (mPos.y == 0)
        mPropertyDisplayLinker->AddWaterBlock();
}

void Cell::ApplyMaterial(const std::shared_ptr<Material>& material) {
    if (mMesh)
        mMesh->SetMaterial(material);
    for (const auto& rule : mProperties)
        rule->ApplyMaterial(material);
}

void Cell::PlayAnim(std::string_view anm) {
    if (mAnimatorDisabler)
        mAnimatorDisabler->PlayAnim(anm);
    else if (mAnimator)
        mAnimator->Play(anm);
}

void Cell::Appear(float delay) {
    // Keeps the first delay only. Appear(0.5) ends in Appear(0) from the routine, and the base
    // delay stays 0.5.
    if (!mBaseAppearDelay)
        mBaseAppearDelay = delay;
    if (delay != 0)
        StartRoutine(AppearAfter(delay));
    else if (mExist)  // It may have fallen while it waited.
        PlayAnim("Appear");
}

Routine Cell::AppearAfter(float delay) {
    co_await Seconds(delay);
    Appear(0);
}

void Cell::Fall(float delay) {
    // Until the delay is over the cell still exists and can be entered.
    if (delay != 0) {
        StartRoutine(FallAfter(delay));
        return;
    }
    PlayAnim("Cell_fall_disable");
    mExist = false;
}

Routine Cell::FallAfter(float delay) {
    co_await Seconds(delay);
    Fall(0);
}

void Cell::Remove(bool hide) {
    mExist = false;
    if (hide && mDisplayContainer)
        mDisplayContainer->SetActive(false);
}

void Cell::Reinit() {
    mExist = true;
    mUnloaded = false;
    // The rules learn whether somebody was still on the cell, so the list is cleared after them.
    for (const auto& rule : mProperties)
        rule->Reinit(!mCharOnCell.empty());
    mCharOnCell.clear();
}

void Cell::Unload() {
    mUnloaded = true;
    mCharOnCell.clear();  // Its traps run on while it falls away, and must not reach into the next level.
}

void Cell::EnterCell(Character& charac, bool canTriggerTeleport) {
    if (!charac.mIsAlive)
        return;
    mCharOnCell.emplace_back(&charac);
    // The character is on the list before the rules run. They must not attach a property from
    // here, since growing mProperties would invalidate the loop.
    for (const auto& rule : mProperties)
        rule->CharEnterCell(charac, canTriggerTeleport);
    if (mUnfreezeOnEnter)
        charac.Unfreeze();
}

void Cell::ExitCell(Character& charac) {
    // Off the list first, so the rules see the cell without the character.
    std::erase(mCharOnCell, &charac);
    for (const auto& rule : mProperties)
        rule->CharExitCell(charac);
}

void Cell::UpdateEndTurn() {
    for (const auto& rule : mProperties)
        rule->UpdateEndTurn();
}

void Cell::OnFrame() {
    for (const auto& rule : mProperties)
        rule->UpdateFrame();
}
