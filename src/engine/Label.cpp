/*
 * Has the package render a text into a texture when the text changes, and tints that texture with
 * the colour at each drawing.
 */
#include "engine/Label.h"

#include "engine/Engine.h"

namespace engine {

Label::Label(const std::string& text, Font font) : font_(std::move(font))
{
    setText(text);
}

void Label::setText(const std::string& text)
{
    // An empty first text also returns here, leaving no letters.
    if (text == text_)
        return;
    text_ = text;
    letters_ = package().renderText(font_, text_);
}

void Label::drawSelf(DrawList& list, const Transform& toWindow, float opacity) const
{
    if (letters_)
        list.add(letters_, wholeTexture, Rect::of(size()), toWindow, colour_.faded(opacity));
}

} // namespace engine
