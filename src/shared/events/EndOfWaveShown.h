#pragma once
// Published by the zombie spawner when a cleared wave opens its end-of-wave panel, before the wave loop
// waits for the panel to close.
namespace fr {

struct EndOfWaveShown {};

}  // namespace fr
