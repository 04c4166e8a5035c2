#pragma once

#include <string>

#include "engine/scene/Component.h"

/// For a button that leads out of the game. It hides its object when the installation gives it nowhere to lead.
class OutwardButton : public Component {
public:
    void OnStart() override;

private:
    virtual std::string Address() const = 0;
};

class ShareAppLink : public OutwardButton {
public:
    static void Share();

    void Describe(Fields& fields) override;

private:
    std::string Address() const override;
};

/// Begins a mail to the address of the setting "links.supportMail".
class MailTo : public OutwardButton {
public:
    void SendMail();

    void Describe(Fields& fields) override;

private:
    std::string Address() const override;
};

class OpenUrl : public OutwardButton {
public:
    void OpenURL();

    void Describe(Fields& fields) override;

private:
    std::string Address() const override { return mUrl; }

    std::string mUrl;
};

/// For developers: posts fixed values.
class FeedShareTest : public Component {
public:
    static void Test();

    void Describe(Fields& fields) override;
};
