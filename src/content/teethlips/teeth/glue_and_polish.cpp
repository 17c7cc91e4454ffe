/*
 * Builds two stages in which the player draws over the teeth: gluing, with a gun that lays gel and
 * a sucker that takes it off, and polishing. AddDrawingTool makes all three tools from a drag type
 * and a check type; the drag draws trails on one sorting order, and the check is given the points
 * of that stage. Both glue tools share one set of points and one order, while polishing has its
 * own.
 */
#include "content/teethlips/teeth/surgery.h"
#include "teethlips/teeth/drawing_tools.h"

namespace content::teeth {
namespace {

/// A point is collected as soon as a trail covers it, so those that are left lie where the teeth still look undone.
constexpr float kTrailRadius = 0.2f;

GameObject& AddPoints(GameObject& parent) {
    GameObject& points = parent.AddChild("Points");
    for (const float y : {-62.0f, 52.0f}) {
        // Seven steps of 68 pixels from -204 to 204 in two rows make 14 points. Their boxes start
        // disabled, like other target boxes.
        for (float x = -204; x <= 204; x += 68) AddTargetBox(points.AddChild("Point", InMouth({x, y})), {12, 12});
    }
    return points;
}

/// `layer` is the sorting order that its trails uncover or hide.
template <class Drag, class Check>
GameObject& AddDrawingTool(const Surgery& surgery, GameObject& group, const std::string& name, const Sprite& look,
                           int layer, GameObject& points) {
    // It stays out of reach until its drag, which forgets where it was picked up 0.3 s after waking, has settled.
    const ToolPlan plan{.name = name, .tip = look.Point("tip"), .rest = {0.24, -2.3}, .slideDelay = 0.3f};
    GameObject& tool = AddTool(group, plan);
    AddPicture(tool, look, plan.tip);
    tool.Add<Body>();
    GameObject& tip = tool.AddChild("Tip", plan.tip);
    GameObject& check = tip.AddChild("Complete Check");
    // The circle has the trail's radius, so what the check touches matches what the stroke covers;
    // both come from kTrailRadius and must change together.
    check.Add<CircleCollider>(kTrailRadius);
    check.Add<Check>().completeCheckGO = points;

    Drag& drag = tool.Add<Drag>();
    // The layer is captured by value, since the drag keeps this function after AddDrawingTool has
    // returned.
    drag.line = [layer](GameObject& trail) { trail.Add<Stroke>(1, OrderRange{layer, layer}); };
    drag.startWidth = drag.endWidth = 2 * kTrailRadius;
    // The trails go under the stage's group, so hiding the group hides them as well.
    drag.lineParent = group.AddChild(name + " Trails");
    drag.startingPoint = tip;
    drag.Bl = tool.Parent()->AddChild("Bl", plan.PositionFor(InMouth({-360, 240})));
    drag.Tr = tool.Parent()->AddChild("Tr", plan.PositionFor(InMouth({360, -240})));
    // The glove starts at the tool's rest and follows both rows of points, out along y 52 and back
    // along y -62. Moving the rows in AddPoints means moving this path too.
    const std::vector<Vec2> rub{plan.rest.xy(), InMouth({-190, 52}), InMouth({190, 52}), InMouth({190, -62}),
                                InMouth({-190, -62})};
    surgery.scene.Register(kit::AddPathHint(group, std::string(drag.hint), rub));
    return tool;
}

}  // namespace

void BuildGlueAndPolish(const Surgery& surgery) {
    TeethGlueData& glue = surgery.data.teethGlueData;
    GameObject& gluing = AddHiddenGroup(surgery.root, "Gluing");
    glue.activityParent = gluing;
    glue.teethGlue = AddSprite(gluing, "Glue", Sprite("teeth/mouth/gel"), InMouth({}), Order::kGel);
    glue.collisionObjects = AddPoints(gluing);
    glue.tool = AddDrawingTool<TeethGlueDrag, TeethGlueCompleteCheck>(
        surgery, gluing, "Glue Tool", Sprite("teeth/tools/gel_gun"), Order::kGel, *glue.collisionObjects);

    const Sprite sucker("teeth/tools/sucker");
    // Passing the same points as the gun makes the sucker go over all the places where the gel was
    // laid.
    glue.glueSuckerTool = AddDrawingTool<TeethGlueSuckerDrag, TeethGlueSuckerCompleteCheck>(
        surgery, gluing, "Glue Sucker", sucker, Order::kGel, *glue.collisionObjects);
    // AddPicture lays the sucker so that its tip falls on this same point of the tool, so the
    // whirl sits at the mouth of the picture. It starts hidden.
    GameObject& suction =
        AddSprite(*glue.glueSuckerTool, "Suction", Sprite("teeth/tools/suction"), sucker.Point("tip"), Order::kTool - 1)
            .SetActive(false);
    // Each loop turns the whirl by 90 degrees and shrinks it from 1.2 to 0.8 in a quarter of a
    // second, at an even speed.
    suction.Add<Animator>().AddState("Whirl", Clip(0.25f)
                                                  .Loop()
                                                  .Easing(Ease::Linear)
                                                  .Angle(suction, {{0, 0}, {0.25f, -90}})
                                                  .Size(suction, {{0, 1.2f}, {0.25f, 0.8f}}));

    TeethCleaningData& polish = surgery.data.teethCleaningData;
    GameObject& polishing = AddHiddenGroup(surgery.root, "Polishing");
    polish.activityParent = polishing;
    polish.teethCleanLayer =
        AddSprite(polishing, "Clean Teeth", Sprite("teeth/mouth/polished"), InMouth({}), Order::kPolish);
    polish.collisionObjects = AddPoints(polishing);
    polish.teethCleaningTool = AddDrawingTool<TeethCleanerStickDrag, TeethCleaningCompleteCheck>(
        surgery, polishing, "Cleaner Stick", Sprite("teeth/tools/polisher"), Order::kPolish, *polish.collisionObjects);
}

}  // namespace content::teeth
