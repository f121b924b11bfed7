#pragma once
// What makes the link of a match manager (see PeerLink.h); the link keeps the owner for its
// lifetime.
#include <functional>
#include <memory>

class IPeerLink;
class IPeerLinkOwner;

typedef std::function<std::unique_ptr<IPeerLink>(IPeerLinkOwner* owner)> PeerLinkFactory;
