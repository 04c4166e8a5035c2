/*
 * Indexes the scene's conversations by file name and hands the requested one to the UI, with the
 * highlights for this showing.
 */
#include "ui/tutorials/DialogSystemManager.h"

#include "engine/scene/Describe.h"
#include "platform/Log.h"
#include "ui/tutorials/DialogSystemUI.h"

REGISTER_COMPONENT(DialogSystemManager);

void DialogSystemManager::Describe(Fields& fields) {
    FIELD(mDialogList);
    FIELD(mDialogUI);
}

void DialogSystemManager::OnCreate() {
    sInstance = this;
    // Folders are cut off, so "menu/Intro" is found as "Intro". Of two conversations with the same
    // file name, `emplace` keeps the first.
    for (const auto& dialog : mDialogList)
        if (dialog)
            mDialogDictionary.emplace(std::filesystem::path(dialog->ResourceName()).filename(), dialog);
}

void DialogSystemManager::ShowDialog(std::string_view dialogId, std::vector<HilightData> hilightData) {
    const auto found = mDialogDictionary.find(dialogId);
    if (found == mDialogDictionary.end()) {
        Log::Error("No dialog found for id {}", dialogId);
    } else if (found->second->mSentences.empty()) {
        Log::Error("Cannot show empty dialog {}", dialogId);
    } else if (mDialogUI) {
        GetObject().SetAsLastSibling();
        // The list has to be in place before the UI aims at its first entry. An empty one clears
        // what an earlier showing left.
        found->second->SetHilightList(std::move(hilightData));
        mDialogUI->ShowDialog(found->second);
    }
}

void DialogSystemManager::Close() {
    if (mDialogUI)
        mDialogUI->HideDialog();
}
