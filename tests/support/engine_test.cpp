/*
 * Drives an engine by hand, one fixed step at a time, and gathers its logged errors for the check
 * at the end.
 */
#include "support/engine_test.h"

#include "engine/backend/desktop.h"

EngineTest::EngineTest(EngineOptions options) : engine(std::move(options)) {
    Log::Listen([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors_.emplace_back(line);
    });
}

EngineTest::~EngineTest() {
    Log::Listen({});
    EXPECT_THAT(errors_, testing::IsEmpty());
}

void EngineTest::Advance(double seconds) {
    // Rounds to whole frames: at 60 a second, 0.5 s runs 30 frames, and 0.008 s runs none.
    for (long frames = std::lround(seconds * fps); frames > 0; --frames) Frame();
}

void EngineTest::LoadScene(std::function<void()> build) {
    const std::string name = fmt::format("Test {}", engine.scenes.size());
    Scenes::Register(name, std::move(build));
    Scenes::Load(name);
    Frame();
}

void EngineTest::Tap(Vec2 point) {
    Press(point);
    Release(point);
}

void EngineTest::Feed(Pointer::Change change, int finger, Vec2 point) {
    // The change is fed before the step, so that very frame can act on it.
    engine.pointer->Feed(change, finger, point);
    Frame();
}

Graphics* TestGraphics() { return &OffScreenGraphics(); }
