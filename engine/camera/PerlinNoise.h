#pragma once

namespace engine {

// Smooth 2D gradient noise (Perlin's improved noise) scaled into about [0, 1]; 0.5 on every
// integer lattice point. The same inputs give the same value on every run.
float PerlinNoise(float x, float y);

} // namespace engine
