/*
 * Ties an advertisement's life to a C++ object: construction creates it in the network current at
 * that moment, later calls pass its id on, and destruction removes it.
 */
#include "engine/ads/AdHandle.hpp"

#include "engine/ads/AdNetwork.hpp"

namespace eng {

AdHandle::AdHandle(AdFormat format, const std::string& unit, AdSize size, AdPosition position)
    : network_(&AdNetwork::current()), id_(network_->create(format, unit, size, position)) {}

AdHandle::~AdHandle() { destroy(); }

void AdHandle::loadAd(const AdRequest& request) { network_->load(id_, request); }
bool AdHandle::isLoaded() const { return network_->isLoaded(id_); }
void AdHandle::show() { network_->show(id_); }

void AdHandle::destroy() {
    if (id_) network_->destroy(id_);
    // Zero is never a created ad's id, so a second destroy() or the destructor does nothing.
    id_ = 0;
}

} // namespace eng
