/*
 * A tree node that keeps its text as a ready texture and takes its size from it, so a new text can
 * also change the node's size and where its anchor falls.
 */
#pragma once

#include "engine/Node.h"
#include "engine/Package.h"

#include <string>

namespace engine {

/// One line of text, as large as its letters need.
class Label final : public Node {
public:
    Label(const std::string& text, Font font);

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(const std::string& text);
    void setColour(Colour colour) { colour_ = colour; }

    [[nodiscard]] Size size() const override { return letters_ ? letters_->size() : Size{}; }

private:
    void drawSelf(DrawList& list, const Transform& toWindow, float opacity) const override;

    Font font_;
    std::string text_;
    // Applied at each drawing, so changing it renders nothing anew.
    Colour colour_;
    SharedTexture letters_;
};

} // namespace engine
