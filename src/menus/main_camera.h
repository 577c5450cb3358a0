#pragma once
// The scene's main camera: the camera on the node named "Main Camera", else the first live one.
// Null when the scene has none.
namespace sk {

class Camera;

Camera* FindMainCamera();

}  // namespace sk
