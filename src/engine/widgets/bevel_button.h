#pragma once

#include "engine/widgets/button.h"

namespace engine {

/// A flat, bevelled button with a picture and a caption on its face.
class BevelButton : public Button {
public:
    using Button::Button;

    void initState() override;
    /// The sprite belongs to the caller; one that is wider than the face is shrunk. Redraws.
    void setPicture(const Sprite* picture);

    void draw() override;

private:
    void drawPicture(int room, Point shift);

    const Sprite* m_picture = nullptr;
};

} // namespace engine
