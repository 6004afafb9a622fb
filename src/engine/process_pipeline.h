#pragma once
#include "engine/framework/pipeline.h"

namespace plexor {

// The one concrete pipeline: the fixed chain of every process of the system.
class TTokenProcessPipeline : public TPipeline {
 public:
  TTokenProcessPipeline();
  const char* ClassName() const override { return "TTokenProcessPipeline"; }
};

}  // namespace plexor
