#pragma once

#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"

// For widgets that a file may have left out.

inline void SetContent(Text* text, std::string_view content) {
    if (text)
        text->SetText(content);
}

inline void SetContent(Text* text, int number) {
    SetContent(text, std::to_string(number));
}

inline void SetContent(Image* image, std::shared_ptr<Sprite> sprite) {
    if (image)
        image->SetSprite(std::move(sprite));
}
