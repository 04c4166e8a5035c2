#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "ui/tutorials/DialogSystemData.h"

class DialogSystemUI;

/// The scene's conversations, by id.
class DialogSystemManager final : public Component {
public:
    static inline Ref<DialogSystemManager> sInstance;

    /// One that is missing or empty is logged.
    void ShowDialog(std::string_view dialogId, std::vector<HilightData> hilightData = {});
    void Close();

    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    std::vector<std::shared_ptr<DialogSystemData>> mDialogList;
    std::map<std::string, std::shared_ptr<DialogSystemData>, std::less<>> mDialogDictionary;
    Ref<DialogSystemUI> mDialogUI;
};
