#pragma once

#include <vector>

#include <SDL.h>

namespace frontend {

// Cuts triangles to a rectangle: SDL's software renderer crashes on triangles reaching thousands of pixels
// outside its target (the ground seen through the around view's tilted camera), and what lies outside is
// never drawn anyway. Triangles inside are kept as they are, those wholly outside dropped, the others cut at
// the rectangle's edges into a fan, their colours and picture places followed along the cut edges.
void ClipTriangles(const SDL_Vertex* triangles, int count, float width, float height, std::vector<SDL_Vertex>& out);

}  // namespace frontend
