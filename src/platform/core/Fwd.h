#pragma once
// Forward declarations of the engine's types, for headers that only hold pointers, references or Refs
// to them; the .cpp that uses a type includes its own header.
namespace fr {

class Object;
class GameObject;
class Component;
class Behaviour;
class Transform;
class Scene;
class Engine;
template <class T>
class Ref;
template <class... Args>
class Event;
class FieldVisitor;
class MethodBinder;
struct Vector2;
struct Vector3;
struct Color;

// content
struct Asset;
struct Sprite;
struct AudioClip;
struct AnimatorController;
class Content;

// physics
class Collider2D;
class BoxCollider2D;
class CircleCollider2D;
class Rigidbody2D;

// render
class Renderer;
class SpriteRenderer;
class ParticleSystem;
class Camera;
class Animator;

// ui
class RectTransform;
class Canvas;
class Graphic;
class Image;
class Text;
class Selectable;
class Button;
class Toggle;
class Slider;
class Dropdown;
class LayoutGroup;

// audio
class AudioSource;

}  // namespace fr
