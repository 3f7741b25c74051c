/*
 * Finds nodes as a person would see them and acts on them by posting events to the stage. A query
 * passes through `findAll` and `find` to `aimAt`, which turns it into a point, and the touch is
 * posted there. Posted events wait for a frame, so each action ends by stepping or settling.
 */
#include "engine/Capture.h"
#include "engine/ListView.h"
#include "engine/TextField.h"
#include "support/TestApp.h"

#include <algorithm>

namespace support {
namespace {

using Phase = engine::TouchEvent::Phase;

// Gives the nearest list around the node, or null outside one. The search starts at the parent, so
// a list is not its own list.
engine::ListView* listOf(const engine::Node& node) {
    for (engine::Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent())
        if (auto* list = dynamic_cast<engine::ListView*>(ancestor))
            return list;
    return nullptr;
}

bool isInView(const engine::Node& node) {
    const engine::Node* list = listOf(node);
    const engine::Rect screen{{}, engine::stage().size()};
    // A transparent edit box is still there to be tapped.
    const bool isThere = node.opacity() > 0 || dynamic_cast<const engine::TextField*>(&node) != nullptr;
    // For a node in a list it is the list's centre that must be on the screen, so rows scrolled
    // out of sight still count; `aimAt` brings them into view later.
    return node.isShown() && isThere && screen.contains((list ? *list : node).bounds().centre());
}

} // namespace

std::vector<engine::Node*> TestApp::findAll(const Query& query) const {
    std::vector<engine::Node*> found;
    for (const auto& node : engine::stage().reachableNodes())
        if (query.matches(*node) && isInView(*node))
            found.push_back(node.get());
    // The stage gives the nodes front to back; reversed, index 0 is the one drawn first.
    std::ranges::reverse(found);
    return found;
}

engine::Node& TestApp::find(const Query& query) const {
    const auto found = findAll(query);
    // Index 2 needs at least three matches.
    if (query.index >= found.size())
        throw std::runtime_error(fmt::format("cannot find {} among {}", query.description, describe()));
    return *found[query.index];
}

std::string TestApp::describe() const {
    std::string description;
    // Goes through `findAll`, since `find` calls this method for its own message. A node that is
    // neither label nor sprite adds nothing.
    for (const engine::Node* node : findAll({"anything", [](const auto&) { return true; }})) {
        if (const auto* label = dynamic_cast<const engine::Label*>(node))
            description += fmt::format("\"{}\" ", label->text());
        else if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node))
            description += sprite->pictureName() + ' ';
    }
    return description;
}

void TestApp::savePicture(const std::string& path) const {
    if (!engine::Capture().savePng(path))
        throw std::runtime_error("cannot write " + path);
}

engine::Vec2 TestApp::aimAt(const Query& query) const {
    const engine::Node& node = find(query);
    if (engine::ListView* list = listOf(node))
        list->reveal(node);
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    return (label ? label->inkBounds() : node.bounds()).centre();
}

void TestApp::touch(engine::Vec2 point) {
    // Both events are posted before the frame runs, so the touch begins and ends within it.
    engine::stage().post(engine::TouchEvent{Phase::Began, point});
    engine::stage().post(engine::TouchEvent{Phase::Ended, point});
    step();
}

void TestApp::touch(const Query& query) {
    touch(aimAt(query));
}

void TestApp::tap(engine::Vec2 point) {
    touch(point);
    settle();
}

void TestApp::tap(const Query& query) {
    tap(aimAt(query));
}

void TestApp::drag(engine::Vec2 from, engine::Vec2 to) {
    constexpr int MOVES = 10;
    engine::stage().post(engine::TouchEvent{Phase::Began, from});
    // Each move waits for a frame, so the stage sees a path and not one jump: a drag of 100 units
    // moves by 10 a frame. The cast keeps the division from being one of integers, which would
    // give 0 until the last move.
    for (int move = 1; move <= MOVES; ++move) {
        step();
        engine::stage().post(engine::TouchEvent{Phase::Moved, from + (to - from) * (static_cast<float>(move) / MOVES)});
    }
    engine::stage().post(engine::TouchEvent{Phase::Ended, to});
    settle();
}

void TestApp::press(engine::Key key) {
    engine::stage().post(key);
    settle();
}

void TestApp::type(const std::string& text) {
    engine::stage().post(engine::TextEvent{text});
    settle();
}

void TestApp::fill(const Query& field, const std::string& text) {
    // Throws if the node found is not an edit box. The length is taken before anything is erased.
    const std::size_t held = dynamic_cast<const engine::TextField&>(find(field)).text().size();
    touch(field);
    // The caret goes to the end first, so that the backspaces reach the whole text: "Ana" takes
    // End and three of them. They are only posted here and take effect when `type` settles.
    engine::stage().post(engine::Key::End);
    for (std::size_t erased = 0; erased < held; ++erased)
        engine::stage().post(engine::Key::Backspace);
    type(text);
}

} // namespace support
