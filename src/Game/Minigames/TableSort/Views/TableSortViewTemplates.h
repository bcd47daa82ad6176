/*
 * Keeps the names of table sort's templates as compile-time constants beside the one function that
 * takes a template registry. Code that uses the constants follows along when a name's text
 * changes. The registry is only forward-declared, so including this header does not bring in its
 * definition.
 */
#pragma once

namespace engine {
class TemplateRegistry;
}

namespace parlor::tablesort {

// Table sort's object templates, drawn with the sprite library's shapes.
struct TableSortViewTemplates {
    static constexpr const char* View = "TableSort/View";
    static constexpr const char* Muffin = "TableSort/Muffin";
    static constexpr const char* Box = "TableSort/Box";
    static constexpr const char* Dispenser = "TableSort/Dispenser";
    static constexpr const char* TrayCell = "TableSort/TrayCell";
    static constexpr const char* Background = "TableSort/Background";
    static constexpr const char* Audio = "TableSort/Audio";
    static constexpr const char* MatchParticles = "TableSort/MatchParticles";

    static void Register(engine::TemplateRegistry& templates);
};

}  // namespace parlor::tablesort
