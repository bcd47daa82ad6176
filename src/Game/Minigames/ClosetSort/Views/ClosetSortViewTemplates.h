/*
 * Names the string keys for closet sort's templates in one place and declares the single entry
 * point that takes the registry, which is only forward declared so that users of the keys need not
 * include it.
 */
#pragma once

namespace engine {
class TemplateRegistry;
}

namespace parlor::closetsort {

// Closet sort's object templates, drawn with the sprite library's shapes.
struct ClosetSortViewTemplates {
    static constexpr const char* View = "ClosetSort/View";
    static constexpr const char* Shelf = "ClosetSort/Shelf";
    static constexpr const char* Cell = "ClosetSort/Cell";
    static constexpr const char* Item = "ClosetSort/Item";
    static constexpr const char* Box = "ClosetSort/Box";
    static constexpr const char* Backgrounds = "ClosetSort/Backgrounds";
    static constexpr const char* Audio = "ClosetSort/Audio";

    static void Register(engine::TemplateRegistry& templates);
};

}  // namespace parlor::closetsort
