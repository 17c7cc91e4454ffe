/*
 * Drags a tool by the point where it was taken and draws from its tip while it is inside the area.
 * A press notes the offset, each drag moves the tool and begins, carries on or ends the line, and
 * a release ends the line and sends the tool back to rest.
 */
#include "gameplay/drag_drop_2d.h"

#include "frame/frame.h"
#include "gameplay/leg/leg_cleaning_manager.h"

namespace gameplay {

void DragDrop2D::InitLine() { BeginLine(startingPoint->Position()); }

void DragDrop2D::DrawLine() { Record(startingPoint->Position()); }

void DragDrop2D::OnEnable() { Settle(); }

Routine DragDrop2D::Settle() {
    co_await Seconds(0.3f);
    if (gameObject().ChildCount() > 0 && gameObject().Child(0).ChildCount() > 1) ShowHint(true);
    old_pos = kRest;
}

void DragDrop2D::ShowHint(bool shown) {
    // A holder with one child uses that as the hint; a larger one uses its second.
    const GameObject& hints = gameObject().Child(0);
    hints.Child(hints.ChildCount() > 1 ? 1 : 0).SetActive(shown);
}

void DragDrop2D::OnStart() {
    // The corners are local to the area, yet they are compared with the tool's local position, so
    // both spaces must agree.
    BL = lineDrawArea->Find("BL")->LocalPosition();
    TR = lineDrawArea->Find("TR")->LocalPosition();
    create_line = false;
}

void DragDrop2D::OnPress() {
    if (LoadingCheck::isLoadingOpem || create_line) return;
    ShowHint(false);
    const std::string& kind = gameObject().Parent()->name;
    if (const char* sound = MaskingSound(kind)) AudioManager::Play(sound);
    if (kind == kHairMasking) {
        const Obj bowl = LegCleaningManager::instance->hairCreamBowl;
        Tween::MoveX(bowl, 10, 0.25f).OnComplete([bowl] { Hide(bowl); });
    }
    Grab();
}

void DragDrop2D::OnDrag() {
    if (!LoadingCheck::isLoadingOpem && !create_line) FollowAndDraw();
}

void DragDrop2D::OnRelease() {
    if (LoadingCheck::isLoadingOpem) return;
    ShowHint(true);
    PutBack();
    if (const char* sound = MaskingSound(gameObject().Parent()->name)) AudioManager::Stop(sound);
}

void DragDrop2D::Grab() { offset = gameObject().Position() - Input::PointerInWorld(); }

void DragDrop2D::FollowAndDraw() {
    const Vec3 at = gameObject().SetPosition(offset + Input::PointerInWorld()).LocalPosition();
    // Strictly inside: a tool on the edge draws nothing. Leaving clears `initLine`, so coming back
    // begins a new line.
    const bool inside = at.x > BL.x && at.x < TR.x && at.y > BL.y && at.y < TR.y;
    if (inside) {
        if (!initLine) InitLine();
        DrawLine();
    } else {
        ResetLine();
    }
    initLine = inside;
}

void DragDrop2D::PutBack() {
    ResetLine();
    initLine = false;
    gameObject().SetLocalPosition(old_pos);
}

}  // namespace gameplay
