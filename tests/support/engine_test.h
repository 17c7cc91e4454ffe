#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "engine/runtime.h"

/// A running engine with an empty scene, the built assets and a store in memory. The test fails on any logged error
/// that it has not taken with `TakeErrors`.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(EngineOptions options = {});
    ~EngineTest() override;

    void Frame() { engine.Step(1.0 / fps); }
    void Advance(double seconds);
    /// Loads a scene built by `build`, and runs one frame.
    void LoadScene(std::function<void()> build);

    // Each takes one frame; points are on the screen.
    void Press(Vec2 point, int finger = 0) { Feed(Pointer::Change::Down, finger, point); }
    void MoveTo(Vec2 point, int finger = 0) { Feed(Pointer::Change::Move, finger, point); }
    void Release(Vec2 point, int finger = 0) { Feed(Pointer::Change::Up, finger, point); }
    void Tap(Vec2 point);

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

    int fps = 60;
    Engine engine;

private:
    void Feed(Pointer::Change change, int finger, Vec2 point);
    std::vector<std::string> errors_;
};

/// Shared by all tests of a program, for `EngineOptions::graphics`.
Graphics* TestGraphics();
