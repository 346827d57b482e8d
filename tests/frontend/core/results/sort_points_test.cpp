#include "results/sort_points.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using fe::MyRecord;

namespace {

std::vector<MyRecord> Points(std::initializer_list<std::pair<const char*, double>> list) {
  std::vector<MyRecord> out;
  for (auto& [method, distance] : list) out.push_back({method, 0, distance, distance / 10});
  return out;
}

std::vector<double> Distances(const std::vector<MyRecord>& points) {
  std::vector<double> out;
  for (auto& p : points) out.push_back(p.Distance);
  return out;
}

}  // namespace

TEST(SortPoints, Orders) {
  struct Case {
    const char* name;
    std::vector<MyRecord> in;
    std::vector<double> want;
  } cases[] = {
      {"simple points by distance",
          Points({{fe::kMethodSimple, 300}, {fe::kMethodSimple, 100}, {fe::kMethodSimple, 200}}),
          {100, 200, 300}},
      // A valley point read before a nearer simple point stays ahead of it.
      {"valley point stays ahead", Points({{fe::kMethodComplex, 900}, {fe::kMethodSimple, 100}}),
          {900, 100}},
      // A simple point gives way to a nearer valley point, which then holds
      // its place against the nearer simple point behind it.
      {"simple point gives way to a nearer valley point",
          Points({{fe::kMethodSimple, 500}, {fe::kMethodComplex, 200}, {fe::kMethodSimple, 100}}),
          {200, 100, 500}},
      // The summary maximum is sorted in among the receptor points.
      {"summary maximum sorted in",
          Points({{fe::kMethodSimple, 10}, {fe::kMethodSimple, 20}, {fe::kMethodSimple, 40},
              {fe::kMethodSimpleMax, 37}}),
          {10, 20, 37, 40}},
      {"empty", {}, {}},
      {"one point", Points({{fe::kMethodSimple, 7}}), {7}},
  };
  for (auto& c : cases) {
    auto points = c.in;
    fe::SortPoints(points);
    EXPECT_EQ(Distances(points), c.want) << c.name;
  }
}

TEST(SortPoints, MovesWholeRecords) {
  std::vector<MyRecord> points = {
      {fe::kMethodSimple, 50, 300, 1.5}, {fe::kMethodSimpleMax, 0, 100, 9.25}};
  fe::SortPoints(points);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0], (MyRecord{fe::kMethodSimpleMax, 0, 100, 9.25}));
  EXPECT_EQ(points[1], (MyRecord{fe::kMethodSimple, 50, 300, 1.5}));
}
