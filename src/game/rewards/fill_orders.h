// Pieces climbing a ladder of orders, each of which needs its own count of them: the one rule by which the school's
// battle pass and the reward trail move on. Their views animate what it answers, after the record has moved.
#pragma once

#include <span>
#include <vector>

struct OrderProgress {
  // The orders filled, in turn.
  std::vector<int> completed;
  // The order now being filled, one past the last once every order is.
  int order = 1;
  // The pieces toward it.
  int fragment = 0;
};

// `require[i]` is what order i + 1 needs, and order `order` holds `fragment` when `collected` more come. Each order
// filled passes what it did not need on to the next. The last one takes no surplus: once it is filled, the fragment is
// what it held before when it is the first order filled now, else 0.
OrderProgress FillOrders(std::span<const int> require, int order, int fragment, int collected);
