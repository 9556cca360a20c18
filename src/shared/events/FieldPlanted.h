#pragma once
// The board publishes it once plants were planted on the field (one drop, or all of the scene's
// starting plants), after they are registered: every active bond applies again.

namespace fr {

struct FieldPlanted {};

}  // namespace fr
