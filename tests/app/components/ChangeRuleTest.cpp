/*
 * Tests applyChangeRule, which replaces or clears the phase a holder owns. With a successor, the
 * current phase is deleted, the successor is stored and the result is true. With none, the holder
 * ends empty and the result is false. With an empty holder, nothing is stored and the successor
 * stays with the caller. TrackedPhase reports its destruction through a flag the test owns and,
 * when stepped, hands its successor to the context, so a phase can replace itself from inside its
 * own step.
 */
#include "app/components/ChangeRule.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/components/IPhase.h"
#include "app/components/IPhaseContext.h"

namespace app::components {
namespace {

// A phase that records its own deletion and, when stepped, hands over to whatever it was given.
class TrackedPhase : public IPhase {
public:
    explicit TrackedPhase(bool* deleted) : _deleted(deleted) {}
    ~TrackedPhase() override { *_deleted = true; }

    // The || true makes step report true whether the change stored a successor or emptied the
    // holder.
    bool step(IPhaseContext* context) override {
        // The change deletes this phase: only the call's result may be used afterwards.
        return context->changePhase(std::move(successor)) || true;
    }

    // Empty unless a test fills it; handing over an empty pointer removes this phase and leaves
    // the holder with nothing.
    std::unique_ptr<IPhase> successor;

private:
    // Points at a flag in the test, which must outlive this phase because the destructor writes
    // through it.
    bool* _deleted;
};

// Owns one phase and routes every change through applyChangeRule, as a real phase context would.
class Holder : public IPhaseContext {
public:
    bool changePhase(std::unique_ptr<IPhase>&& next) override {
        return applyChangeRule(phase, std::move(next));
    }
    std::unique_ptr<IPhase> phase;
};

TEST(ChangeRuleTest, ReplacingOrRemovingDeletesTheCurrentObjectFirst) {
    struct Case {
        bool withSuccessor;
        bool expectedResult;
    };
    // One case hands over a successor (result true); the other hands over an empty pointer (result
    // false).
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        bool currentDeleted = false;
        bool successorDeleted = false;
        Holder holder;
        holder.phase = std::make_unique<TrackedPhase>(&currentDeleted);
        // A raw pointer kept before ownership moves, so the test can check afterwards which object
        // the holder keeps; it stays null in the case without a successor.
        IPhase* successor = nullptr;
        std::unique_ptr<IPhase> next;
        if (c.withSuccessor) {
            next = std::make_unique<TrackedPhase>(&successorDeleted);
            successor = next.get();
        }

        const bool result = holder.changePhase(std::move(next));

        EXPECT_EQ(c.expectedResult, result) << "with successor " << c.withSuccessor;
        EXPECT_TRUE(currentDeleted) << "the replaced object must be deleted";
        EXPECT_EQ(successor, holder.phase.get()) << "expected the successor (or nothing) to be held";
        EXPECT_FALSE(successorDeleted);
    }
}

TEST(ChangeRuleTest, AnEmptyContextNeitherStoresNorDeletesTheSuccessor) {
    bool successorDeleted = false;
    Holder holder;
    auto next = std::make_unique<TrackedPhase>(&successorDeleted);
    IPhase* successor = next.get();

    // Kept in a named pointer so the test can see the rule did not move the successor out of it.
    std::unique_ptr<IPhase> handed = std::move(next);
    EXPECT_FALSE(holder.changePhase(std::move(handed)));

    EXPECT_EQ(nullptr, holder.phase.get());
    EXPECT_EQ(successor, handed.get()) << "the successor must stay with the caller";
    EXPECT_FALSE(successorDeleted);
}

TEST(ChangeRuleTest, APhaseHandsOverFromInsideItsOwnStep) {
    bool firstDeleted = false;
    bool secondDeleted = false;
    Holder holder;
    auto first = std::make_unique<TrackedPhase>(&firstDeleted);
    first->successor = std::make_unique<TrackedPhase>(&secondDeleted);
    IPhase* second = first->successor.get();
    holder.phase = std::move(first);

    // The first phase's step deletes that phase from inside its own call; the step still returns
    // true.
    EXPECT_TRUE(holder.phase->step(&holder));
    EXPECT_TRUE(firstDeleted);
    EXPECT_EQ(second, holder.phase.get());

    // The second removes itself: the holder is left empty.
    EXPECT_TRUE(holder.phase->step(&holder));
    EXPECT_TRUE(secondDeleted);
    EXPECT_EQ(nullptr, holder.phase.get());
}

}  // namespace
}  // namespace app::components
