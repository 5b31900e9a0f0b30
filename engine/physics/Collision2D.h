#pragma once
// What a collision handler learns about a contact. It lives only for the call: keep a Ref to the
// other object if it is needed later, never the Collision2D or its pointers.
namespace eng {

class BoxCollider2D;
class GameObject;
class Rigidbody2D;

struct Collision2D {
    /// The other side's collider and its object.
    BoxCollider2D* collider = nullptr;
    GameObject* gameObject = nullptr;
    /// The other side's body, or null when it has none.
    Rigidbody2D* rigidbody = nullptr;
    /// The receiver's own collider that takes part in the contact.
    BoxCollider2D* ownCollider = nullptr;
};

}  // namespace eng
