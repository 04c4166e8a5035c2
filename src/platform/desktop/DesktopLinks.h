#pragma once

#include <list>

#include "platform/Links.h"
#include "platform/Sharing.h"
#include "platform/desktop/ChildProgram.h"

/// Starts the program that the setting "links.opener" names, without waiting for it.
class DesktopOpener {
public:
    bool Open(const std::string& address);

private:
    std::list<ChildProgram> mRunning;
};

class DesktopLinks : public Links {
private:
    bool Launch(const std::string& url) override { return mOpener.Open(url); }

    DesktopOpener mOpener;
};

/// A desktop has no share sheet: the text opens as the draft of a mail, and the picture beside it.
class DesktopSharing : public Sharing {
public:
    void Share(const Content& content) override;

private:
    DesktopOpener mOpener;
};
