/*
 * Declares the workers of the five logarithm topics, all derived from ScriptedWorker and built on
 * a StepHost. Each worker owns its exercise through a std::unique_ptr to a type that is only
 * forward-declared here, so including this header does not pull in the exercise definitions.
 * generate fills the exercise from the pupil's TopicChoices, explanation_values supplies values
 * for the explanation, and exercise() exposes the owned exercise read-only.
 */
#pragma once
// The workers of the logarithm topics: "Logaritmische vergelijkingen" and
// "... ongelijkheden" (topic 1), "Logaritmen (2)" (29), "Logaritmen (1)"
// (30), "Groeifuncties (eigenschappen)" (31) and "Schrijf als 10-macht"
// (32). Each keeps its exercise (declared with its generation) and works
// it as a script of rows.
#include <memory>

#include "practice/multitopic/topics/scripted_worker.h"

namespace cifrala {

// Forward declarations are enough here because the header only names these types through pointers
// and references.
struct LogEquationExercise;
struct RewritingExercise;
struct LogRulesExercise;
struct GrowthExercise;
struct PowerOfTenExercise;

class LogEquationWorker : public ScriptedWorker {
public:
    explicit LogEquationWorker(StepHost& host);
    // The destructor is declared but not defined inline because a std::unique_ptr to an incomplete
    // type can only be destroyed where the type is complete. The same holds for every worker
    // below.
    ~LogEquationWorker() override;
    void generate(const TopicChoices& choices) override;
    QVariantMap explanation_values() const override;
    // Dereferences exercise_ without a check. The reference points into the owned object, so it
    // lives only as long as that object does.
    const LogEquationExercise& exercise() const { return *exercise_; }

private:
    std::unique_ptr<LogEquationExercise> exercise_;
};

class RewritingWorker : public ScriptedWorker {
public:
    explicit RewritingWorker(StepHost& host);
    ~RewritingWorker() override;
    void generate(const TopicChoices& choices) override;
    QVariantMap explanation_values() const override;
    const RewritingExercise& exercise() const { return *exercise_; }

private:
    std::unique_ptr<RewritingExercise> exercise_;
};

class LogRulesWorker : public ScriptedWorker {
public:
    explicit LogRulesWorker(StepHost& host);
    ~LogRulesWorker() override;
    void generate(const TopicChoices& choices) override;
    QVariantMap explanation_values() const override;
    const LogRulesExercise& exercise() const { return *exercise_; }

private:
    std::unique_ptr<LogRulesExercise> exercise_;
};

class GrowthWorker : public ScriptedWorker {
public:
    explicit GrowthWorker(StepHost& host);
    ~GrowthWorker() override;
    void generate(const TopicChoices& choices) override;
    QVariantMap explanation_values() const override;
    const GrowthExercise& exercise() const { return *exercise_; }

private:
    std::unique_ptr<GrowthExercise> exercise_;
};

class PowersOfTenWorker : public ScriptedWorker {
public:
    explicit PowersOfTenWorker(StepHost& host);
    ~PowersOfTenWorker() override;
    void generate(const TopicChoices& choices) override;
    QVariantMap explanation_values() const override;
    const PowerOfTenExercise& exercise() const { return *exercise_; }

private:
    std::unique_ptr<PowerOfTenExercise> exercise_;
};

}  // namespace cifrala
