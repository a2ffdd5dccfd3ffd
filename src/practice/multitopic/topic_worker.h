#pragma once
// The generation and step routines of one multi-topic topic (its `init_...`
// and `toon_vergelijking_...`), as a worker: generate() makes a new exercise
// from the window's choices and sets the step counter where the exercise
// starts (0 for most topics); show_step() writes what belongs to the current
// step, the exercise itself at step 0, and ends the exercise through the
// host. "Rekenstap" first advances the counter and then shows the step.
#include <QPoint>
#include <QString>
#include <QVariantMap>

#include "practice/common/step_worker.h"

namespace cifrala {

// Everything the pupil chose in the window and the menu, as a new exercise
// reads it. The window fills it in one place; a topic reads what its row
// shows and leaves the rest.
struct TopicChoices {
    int level = 0;     // 0 "Eenvoudig", 1 "Gevorderd", 2 "Expert"
    int topic = 0;     // the topic code of the exercise
    int category = 0;  // the category code of the exercise

    // The value of the topic's list in the group "Type": the number in front
    // of its text (0 when the topic has none). For the symmetry topic the
    // kind of symmetry; `family` is its second list.
    int type = 0;
    int family = 0;
    // Sequences: geometric (else arithmetic) and the rank number of the
    // first term as typed (the topic judges it).
    bool geometric = false;
    QString first_rank = QStringLiteral("1");
    // The decimals panel.
    int decimals = 2;
    // "Exact".
    bool exact = true;
    // "Weegschaalmethode" and "Ook haakjes".
    bool balance_method = false;
    bool with_brackets = false;
    // "Aanpak": 1 "Traditioneel", 2 "Eerst op één periode".
    int approach = 1;
    // The structure group of the sinusoid drawing: structure 1 or 2, and
    // functions 1 "alleen sin", 2 "sin en cos", 3 "sin, cos, -sin, -cos".
    int structure = 2;
    int functions = 2;

    // The menu's values.
    bool solve_as_equation = false;
    int integration_kind = -1;
    bool function_type_preset = false;
};

// What the mouse did on a surface the pupil points on.
enum class PointerAction {
    Press,    // a button went down
    Move,     // the mouse moved (with or without a button held)
    Release,  // the button came up (also outside the surface)
};

class TopicWorker : public StepWorker {
public:
    using StepWorker::StepWorker;

    // Why the choices cannot give an exercise (a typed option the topic
    // refuses), in the chosen language; empty when they can. A refusal is
    // shown to the pupil and changes nothing.
    virtual QString refusal(const TopicChoices& choices) const { return {}; }
    virtual void generate(const TopicChoices& choices) = 0;
    virtual void show_step() = 0;
    void rekenstap() override {
        ++step;
        show_step();
    }

    // The exercise as an explanation card reads it.
    virtual QVariantMap explanation_values() const { return {}; }

    // --- a topic in which the pupil acts on its surfaces (number lines) ---
    // The window passes on the mouse actions on these surfaces and the keys
    // pressed while the panel that holds them has the focus.
    virtual bool points_on(SurfaceRole surface) const { return false; }
    virtual void pointer(SurfaceRole surface, PointerAction action, QPoint pos, bool held) {}
    // Arrow keys, Home, End, Enter, Space; `large` with Shift. True when used.
    virtual bool key(int key, bool large) { return false; }
    // The value the pupil points at, shown beside the mouse (empty: none).
    virtual QString value_at(SurfaceRole surface, QPoint pos) { return {}; }
    // The pupil ticked or unticked an option control of the topic.
    virtual void control_changed(ControlRole role) {}
    // The exercise waits for the pupil's action ("Rekenstap" is hidden
    // meanwhile); the render mode stands in with the next right action.
    virtual bool awaits_pupil() const { return false; }
    virtual void act_for_pupil() {}
};

}  // namespace cifrala
