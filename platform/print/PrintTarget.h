#pragma once
// Where jobs go.

#include <memory>
#include <string>

#include "Surface.h"

// Makes the surface of a new job.
class TPrintTarget {
 public:
  virtual ~TPrintTarget() = default;
  virtual std::unique_ptr<TSurface> StartJob(const std::string& title) = 0;
  // A print command begins: numbering of output files starts again.
  virtual void BeginCommand() {}
};
