#pragma once

#include "content/treatment/coach.h"
#include "treatment/framework/ear_category_ui_manager.h"
#include "treatment/framework/treatment_manager.h"

namespace content::salon {

/// Sorting orders. Everything on the girl lies below the tweezer, which the script sorts as low as 4; what ends up on
/// the tray lies above that.
namespace Layer {
inline constexpr int kGirl = -40, kFeatures = -39, kTable = -38, kTray = -37, kOnTray = -36, kSoreness = -30,
                     kScars = -29, kDirt = -27, kSpots = -25, kLotion = -23, kPulledPus = -22, kPus = -21,
                     kJewellery = -15, kStrip = -12, kSmear = -9, kGel = -8, kHeld = 19, kTool = 20;
}

/// One of the treatments' own sprites, such as "ear/hoop".
Sprite Art(std::string_view name);
/// One of the mess that all scenes share, at a share of its size.
Sprite Mess(std::string_view name, float size = 1);

GameObject& AddPicture(GameObject& parent, std::string name, Sprite sprite, Vec2 at, int order);
/// Where it was drawn on its sheet.
GameObject& AddInPlace(GameObject& parent, std::string_view art, int order);
/// Widens a thin tool for the finger alone, with a box of that size in its own space about its middle.
GameObject& AddGrip(GameObject& tool, Vec2 size);
/// An animator that waits for the script to switch it on.
Animator& AddClip(GameObject& object, std::string state, Clip clip = Clip());
/// Keeps the tweezer's tip on `held` for as long as the clip runs, easing there from wherever it is.
Clip Gripping(GameObject& tweezer, GameObject& held, float seconds);
/// A pimple is pinched twice, and ends as it began.
Clip Squeezing(GameObject& pimple, float seconds);

/// One of the shapes of "marks".
struct PusShape {
    const char* art;
    float size = 1, angle = 0;
};

/// Builds what the ear and the nose scene have in common, and enters each thing in the controller's registries.
class Stage {
public:
    Stage(treatment::TreatmentManager& controller, treatment::ToolSlides& toolSlides);

    treatment::TreatmentManager& game;
    treatment::EarCategoryUiManager& ui;
    GameObject& hud;
    Coach& coach;
    GameObject& tools;

    /// Registers an object under its name.
    GameObject& Register(GameObject& object);
    /// How long a placed cotton stick is held to rub.
    static constexpr float kRubSeconds = 1.8f;
    GameObject& Group(GameObject& parent, std::string id, Vec2 at = {});
    GameObject& Mark(GameObject& parent, std::string id, Sprite sprite, Vec2 at, int order);
    GameObject& Pus(GameObject& parent, std::string id, PusShape shape, Vec2 at);
    /// Hidden off the screen, until it slides in to `waitsAt`.
    GameObject& Tool(std::string id, Sprite sprite, Vec2 waitsAt);
    /// For a layer that the script slides in like a tool, though it is in place from the start.
    void StaysPut(GameObject& layer);
    /// Registers what shows while a step waits: a glove that asks for a squeeze, or the ring around a spot.
    void Prompt(std::string id, GameObject& prompt);
    /// Runs `then` once, as soon as `condition` holds: for changes of looks that follow the script.
    void When(std::function<bool()> condition, std::function<void()> then);

    /// A clip event that calls a handler on the object of that id.
    template <class Receiver, class Result>
    std::function<void()> Raise(std::string id, Result (Receiver::*event)()) {
        return [&game = game, id, event] { (*game[id].template Get<Receiver>().*event)(); };
    }

    // These wear the looks chosen in the shop.
    GameObject& Tray(GameObject& parent, std::string id, Vec2 at);
    /// Its first child is the back arm, with the tip's box.
    GameObject& Tweezer();
    GameObject& Tissue(std::string id, float size);
    /// Its first child is the bead of glue on the nozzle.
    GameObject& GlueTube(std::string id, float size, float waitsAtY);

    /// The hint that leads to the tray: to its near side, so that a tip held ahead of the finger reaches it too.
    GameObject& TrayHint(GameObject& tray);
    /// Its cap comes off when its animator is switched on.
    GameObject& LotionBottle(std::string id);
    /// Its clip, which runs `dipped` at its end, dips it in the lotion.
    GameObject& CottonStick(std::function<void()> dipped);
    /// A hidden stick on `spot`, and the lather that shows with it. Its clip runs `cleaned` at its end. Its second
    /// child marks where to hold it.
    GameObject& PlacedStick(std::string id, std::string latherId, Vec2 spot, std::function<void()> cleaned);
    /// A hidden string of pus in the pimple at `pore`, with the mask that hides what is still inside. Its clip draws it
    /// out.
    GameObject& PusString(GameObject& parent, std::string id, std::string maskId, Vec2 pore, float seconds);

private:
    class Cues;

    void Dress(InventoryItems category, GameObject& tool, std::function<Assets(int look)> sprites);

    treatment::ToolSlides& _slides;
    Cues& _cues;
};

/// How long a dollop of glue takes, from the tube's leaving the player's hand to its being back on the tray.
inline constexpr float kGlueSeconds = 2;
/// The tube's clip for one spot.
Clip Gluing(GameObject& tube, Vec2 spot);
/// Hides a dollop behind a mask, its last child, and gives it the clip that lets it swell.
void MaskDollop(GameObject& dollop, std::function<void()> done);

}  // namespace content::salon
