/*
 * Ties the shared life token to the object's construction and destruction.
 */
#include "engine/core/Object.h"

namespace engine {

Object::Object() : _life(std::make_shared<LifeToken>()) {}

Object::~Object() { _life->alive = false; }

}  // namespace engine
