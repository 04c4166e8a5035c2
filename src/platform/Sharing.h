#pragma once

#include <filesystem>
#include <string>

/// Offers a text, and perhaps a picture, to the device's other programs. This one offers it to none.
class Sharing {
public:
    struct Content {
        std::string chooserTitle;
        std::string type;  ///< "text/plain" or "image/*".
        std::string text;
        std::filesystem::path image;  ///< A whole path; empty for none.
    };

    virtual ~Sharing() = default;

    virtual void Share(const Content&) {}
};
