// Checks an outline before Box2D sees it: Box2D asserts, or makes a 2 m box, on outlines it cannot use.
#pragma once

#include <box2d/box2d.h>

// The smallest area a polygon body may have, in square metres.
constexpr float kMinimumPolygonArea = 0.0001f;

// Welds points closer than Box2D's linear slop and keeps the convex hull, counter-clockwise, in out.
// Returns the hull's size, or 0 when fewer than 3 or more than 8 points are left, the points are
// collinear or the hull's area is not above kMinimumPolygonArea.
int safeConvexPolygon(const b2Vec2* points, int count, b2Vec2 out[b2_maxPolygonVertices]);

// Sets shape to the safe polygon of the points; false (shape untouched) when there is none.
bool setSafePolygonShape(b2PolygonShape& shape, const b2Vec2* points, int count);

// What a new polygon body collides with: nothing (a sensor, until it is put into play) or everything.
enum class PolygonBodyFilter { sensor, solid };

// A dynamic body of the safe polygon of the points at position and angle; null when there is no world
// or no safe polygon.
b2Body* createSafePolygonBody(b2World* world, const b2Vec2& position, float angle, const b2Vec2* points, int count,
                              float density, float friction, float restitution, PolygonBodyFilter filter);
