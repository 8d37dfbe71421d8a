/*
 * Converts between a test's plain vector of points and a PointList, failing the test when the list
 * refuses a point.
 */
#pragma once

#include <vector>

#include "picture/point_list.h"
#include "support/bitmaps.h"

namespace kv::test {

using Points = std::vector<Point>;

inline PointList listOf(const Points& points) {
    PointList list;
    for (const Point point : points) EXPECT_TRUE(list.append(point));
    return list;
}

inline Points pointsOf(const PointList& list) {
    return {list.begin(), list.end()};
}

}  // namespace kv::test
