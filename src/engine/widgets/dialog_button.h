#pragma once

#include "engine/widgets/button.h"

namespace engine {

/// A button of nine pictures, or flat when the normal set lacks its top-left one, with a one-line caption.
class DialogButton : public Button {
public:
    explicit DialogButton(Engine& engine);

    void initState() override;
    /// Redraws.
    void setPieces(const FacePieces& normal, const FacePieces& pressed);

    void draw() override;

private:
    FacePieces m_normalPieces;
    FacePieces m_pressedPieces;
};

} // namespace engine
