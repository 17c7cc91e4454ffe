#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/mixer.h"
#include "engine/render/graphics.h"

class Engine;
struct SDL_Window;

/// A resizable portrait window that fits the display. The constructors here throw std::runtime_error, with a line
/// for the user, when there is no usable display, GL or font.
class Window {
public:
    Window(const std::string& title, const std::filesystem::path& assetFolder);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    /// Closes the window, and the display's GL with it.
    ~Window();

    Graphics& GetGraphics() { return *graphics_; }
    /// Hands the engine what the user has done. Closing the window asks it to quit.
    void Pump(Engine& engine);
    bool IsMinimised() const { return minimised_; }

private:
    void SetMinimised(Engine& engine, bool minimised);
    Vec2 Size() const;
    /// From the window's points, which run from its top left.
    Vec2 ToScreen(Vec2 point) const;

    SDL_Window* window_;
    std::unique_ptr<Graphics> graphics_;
    bool minimised_ = false;
};

/// Graphics of the screen's own size that need no display. They are opened once, and closed as the program ends.
Graphics& OffScreenGraphics();
/// Null, with a line in the log, when there is none.
std::unique_ptr<AudioOutput> OpenSoundDevice();
/// The user's standard folder for an application's data; if there is none, a path at which nothing can be written.
std::filesystem::path UserDataFolder(const std::string& application);
