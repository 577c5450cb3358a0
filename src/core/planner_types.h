#pragma once
// Names of the planner (src/ai) that the agent core stores but never looks into: the planner's
// action and goal kinds and its goal and action classes. The planner defines them with exactly
// these underlying types.
#include <cstdint>
#include <memory>

namespace sk {

enum class E_GOAPAction : int32_t;
enum class E_GOAPGoals : int32_t;
class GOAPGoal;
class GOAPAction;

// A planner action owned by its agent; the planner supplies the deleter with the object, since
// only it knows the class.
using GOAPActionPtr = std::unique_ptr<GOAPAction, void (*)(GOAPAction*)>;

}  // namespace sk
