/*
 * Carries out a frame in a fixed order: gather jobs, deliver input, run the jobs, check the focus,
 * move the transition on, swap scenes, and last let go of removed nodes. A requested scene waits
 * in `next_`, runs in `scene_`, and stays in `outgoing_` only to be drawn while its successor
 * comes in.
 */
#include "engine/Stage.h"

#include "engine/Canvas.h"

#include <cmath>

namespace engine {

Stage::~Stage() {
    // `outgoing_` needs no retiring here: `enterNextScene` did that when the scene was replaced.
    for (const Ref<Node>& scene : {scene_, next_})
        if (scene)
            retire(*scene);
}

void Stage::show(Ref<Node> scene, Transition transition) {
    // A scene asked for twice is still to come.
    if (next_ && next_ != scene) {
        retire(*next_);
        keepUntilFrameEnds(next_);
    }
    next_ = std::move(scene);
    nextTransition_ = transition;
}

void Stage::setPaused(bool paused) {
    paused_ = paused;
    // Runs on resuming too, so nothing posted during the pause reaches the scene.
    input_.clear();
    invalidate();
}

void Stage::advance(Seconds elapsed) {
    if (paused_)
        return;

    // Collected first, so that whatever this frame starts waits for the next.
    std::vector<Job> jobs;
    if (scene_) {
        collectJobs(*scene_, &Node::actions_, jobs);
        collectJobs(*scene_, &Node::timers_, jobs);
    }

    // The queue is emptied first, so input posted by a handler waits for the next frame. The scene
    // is checked for each event, because a handler may call `show`, and the rest is then dropped.
    for (const InputEvent& event : std::exchange(input_, {}))
        if (scene_ && !isChangingScene())
            std::visit([this](const auto& input) { dispatch(input); }, event);
    for (const Job& job : jobs)
        job.action->advance(*job.node, elapsed);
    jobs.clear();

    if (focus() && !canHoldFocus(*focus()))
        setFocus(nullptr);
    advanceTransition(elapsed);
    if (next_)
        enterNextScene();
    // Comes last, when no handler or job of this frame is running any more.
    std::exchange(removed_, {});
}

void Stage::collectJobs(Node& node, Node::Actions Node::*list, std::vector<Job>& jobs) {
    std::erase_if(node.*list, [](const auto& action) { return action->isOver(); });
    for (const auto& action : node.*list)
        jobs.push_back({node, action});
    for (const auto& child : node.children_)
        collectJobs(*child, list, jobs);
}

void Stage::advanceTransition(Seconds elapsed) {
    if (!outgoing_)
        return;
    inTransition_ += elapsed;
    if (inTransition_ >= transition_.duration)
        outgoing_ = nullptr;
    invalidate();
}

void Stage::enterNextScene() {
    setFocus(nullptr);
    // `next_` is empty before `enter` runs, so a scene that calls `show` while entering makes a
    // new request for the next frame.
    const Ref<Node> previous = std::exchange(scene_, std::exchange(next_, nullptr));
    transition_ = nextTransition_;
    inTransition_ = {};
    if (previous)
        retire(*previous);
    outgoing_ = transition_.duration > Seconds::zero() ? previous : nullptr;
    scene_->enter(this);
    invalidate();
}

void Stage::retire(Node& scene) {
    scene.leave();
    for (const auto& node : scene.flatten()) {
        node->endLifetime();
        node->touchListener_ = nullptr;
        node->backKeyHandler_ = nullptr;
    }
}

void Stage::draw(Canvas& canvas) const {
    // What the nodes need is made side by side while they are walked again to be drawn.
    for (const Node::Pass pass : {&Node::prepare, &Node::draw})
        drawScenes(canvas, pass);
}

void Stage::drawScenes(Canvas& canvas, Node::Pass pass) const {
    if (!outgoing_) {
        if (scene_)
            scene_->drawTree(canvas, {}, pass);
        return;
    }

    // Stays below 1, because `advanceTransition` drops `outgoing_` once the duration is reached.
    // The duration is above zero whenever `outgoing_` is set.
    const auto progress = static_cast<float>(inTransition_ / transition_.duration);
    if (transition_.kind == Transition::Kind::FadeThroughBlack) {
        (progress < 0.5F ? outgoing_ : scene_)->drawTree(canvas, {}, pass);
        // Rises from 0 to 1 at half time and falls back: progress 0.25 gives 0.5. The scenes
        // change places at 0.5, under full black.
        const float darkness = 1 - std::abs(2 * progress - 1);
        if (pass == &Node::draw)
            canvas.fill({{}, size_}, BLACK.withAlpha(static_cast<std::uint8_t>(255 * darkness)));
        return;
    }

    // Each scene is clipped to its own screen: some park nodes just outside it.
    const auto drawAt = [&](const Node& scene, float x) {
        canvas.pushClip({{x, 0}, size_});
        scene.drawTree(canvas, {.offset = {x, 0}}, pass);
        canvas.popClip();
    };
    // On a screen 1000 wide, a slide from the right at progress 0.25 puts the old scene at -250
    // and the new one at 750, edge to edge.
    const float side = transition_.kind == Transition::Kind::SlideFromRight ? size_.width : -size_.width;
    drawAt(*outgoing_, -side * progress);
    drawAt(*scene_, side * (1 - progress));
}

} // namespace engine
