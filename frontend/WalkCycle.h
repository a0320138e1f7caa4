#pragma once

namespace frontend {

// How a walker's picture is drawn at a moment of its step: lifted off its foot, leaning, and turned to the
// side it walks to. Pictures face left as drawn; `mirrored` turns one to face right.
struct StepPose {
    float lift = 0.f;  // world units above its foot
    float lean = 0.f;  // radians, positive to the window's right
    bool mirrored = false;
};

// A visitor's step: two hops a stride, a sway from foot to foot and a lean into the walk. `heading` is the
// walk's share across the window (-1 straight left, 1 straight right, 0 straight up or down); one walking
// up or down, or standing, faces as drawn.
StepPose VisitorStep(double time, float phase, float heading);

// A cashier at work: while its lane bills it bobs over the till and turns between the visitor and the
// till; otherwise it stands still.
StepPose CashierAtWork(double time, bool billing);

}  // namespace frontend
