#pragma once

namespace interface {

/// The sound of one action of a unit or an effect. It is on the units' channel for as long as it lives.
class ActionSound {
public:
    virtual ~ActionSound() = default;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual bool isPlaying() const = 0;
    /// For one that follows its animation: the frame that is showing, counted from 1.
    virtual void syncToFrame(int /*frame*/) {}
};

} // namespace interface
