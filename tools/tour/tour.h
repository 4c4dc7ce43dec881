#pragma once

#include "tests/app/support/program_rig.h"

#include <gtest/gtest.h>

namespace tour {

/// A scene plays the real program to some screens and takes their pictures. It fails when the program has missed any
/// picture, sound or text section on the way. Each screen has a file of scenes in this folder:
///
///     TEST_F(Tour, Palace)
///     {
///         startLateGame();
///         call([&] { context().screens().rewards->openPalace(1); });
///         driver.waitFor("PALACE");
///         shoot("palace");
///     }
class Tour : public testing::Test, public test::ProgramRig {
protected:
    using ProgramRig::ProgramRig;

    /// Writes what the window shows to build/tour/NAME.png. A window of one colour is a failure.
    void shoot(std::string_view name);
    /// The same without letting the program come to rest first, for a picture in the middle of an animation.
    void shootAtOnce(std::string_view name);
    /// Scrolls the map so that the selected unit stands low on the screen, under the windows that open over the map.
    void lowerTheSelectedUnit();

    void TearDown() override;
};

} // namespace tour
