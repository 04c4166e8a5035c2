#pragma once

#include "engine/render/meshes/MeshData.h"

class DataValue;

/// Builds the model that a mesh file describes (see docs/drawing.md). Throws `DataError`.
MeshData Compose(const DataValue& data);
