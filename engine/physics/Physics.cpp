/*
 * Holds one gravity value for the whole process, DefaultGravity until SetGravity replaces it.
 */
#include "engine/physics/Physics.h"

namespace engine {
namespace {
Vector3 g_gravity = Physics::DefaultGravity;
}  // namespace

Vector3 Physics::Gravity() { return g_gravity; }
void Physics::SetGravity(Vector3 gravity) { g_gravity = gravity; }

}  // namespace engine
