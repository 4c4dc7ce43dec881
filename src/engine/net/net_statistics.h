#pragma once

#include "engine/graphics/font.h"
#include "engine/widgets/image_widget.h"

namespace engine {

class NetSession;

/// A window for developers that lists a session's players and how well they answer.
class NetStatistics : public ImageWidget {
public:
    NetStatistics(Engine& engine, const NetSession& session) : ImageWidget(engine), m_session(session) {}

    void toggle();
    void draw() override;

private:
    const NetSession& m_session;
    Font m_font;
};

} // namespace engine
