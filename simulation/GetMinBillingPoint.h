#pragma once

class VisitorQueue;

// The lane a new visitor joins, seen through its queue: of the game document's lanes, the open one with the
// shortest queue (lane 1 unless another open lane's queue is shorter, the lower number on a tie). Throws
// std::out_of_range when no lane is registered or the player's lanes lack one of them.
VisitorQueue* GetMinBillingPoint();
