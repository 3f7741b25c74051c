#pragma once

// What the tests of the question factory share: a signed-in author, other players, and the question form.

#include "engine/TextField.h"
#include "support/Frame.h"
#include "support/Layout.h"
#include "support/Suggestions.h"
#include "ui/Respuestas.h"

#include <gtest/gtest.h>

namespace kwizendor {

/// The question, and then its four answers.
using FormTexts = std::vector<std::string>;

struct FactoryTest : testing::Test {
    static constexpr const char* RED_PLANET = "Which planet is red?";

    void fillForm(const FormTexts& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            app.fill(support::field()[i], texts[i]);
    }

    FormTexts formTexts() const {
        FormTexts texts;
        for (engine::Node* box : app.findAll(support::field()))
            texts.push_back(static_cast<engine::TextField*>(box)->text());
        return texts;
    }

    /// Closes the alert, which must show the text of that key.
    void accept(std::string_view key) {
        EXPECT_TRUE(app.sees(support::text(key))) << key << " among " << app.describe();
        app.tap(support::text("aceptar"));
    }

    /// The picture of the box that holds this answer.
    std::string boxOf(const std::string& answer) const {
        return static_cast<Sprite*>(app.find(support::literal(answer)).parent())->pictureName();
    }

    std::size_t timesSent(std::string_view action) { return app.network().sent(action).size(); }

    /// That a button's word stands at that point of the screen's grid.
    void expectOnScreenAt(const support::Query& query, Punto point) const {
        const engine::Node& node = app.find(query);
        const engine::Vec2 there = node.parent()->toScreen().apply(node.position());
        EXPECT_NEAR(there.x / escalaX, point.x, 0.01) << query.description;
        EXPECT_NEAR(there.y / escalaY, point.y, 0.01) << query.description;
    }

    /// The style of a question's four answers, and of a button's word, in the box's own space.
    static support::Placement answer(int size) {
        return {
            .at = {220, 30}, .size = size, .colour = engine::BLACK, .box = {440, 70}, .align = engine::HAlign::Centre};
    }
    static support::Placement question(int size) {
        return {.at = {240, 605},
                .size = size,
                .colour = engine::BLACK,
                .box = {400, 200},
                .align = engine::HAlign::Centre};
    }
    /// The four answer boxes, the first marked by that picture.
    static std::vector<support::Pictured> answerBoxes(const char* first = "cajon_respuesta.png") {
        std::vector<support::Pictured> boxes;
        for (const float y : ALTURAS_RESPUESTA)
            boxes.push_back({boxes.empty() ? first : "cajon_respuesta.png", {240, y}});
        return boxes;
    }
    static support::Placement counter(float y) { return {.at = {440, y}, .size = 20, .colour = engine::BLACK}; }

    support::TestApp app;
    support::Player me = app.signInAs("Marta");
};

} // namespace kwizendor
