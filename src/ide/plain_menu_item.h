#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ide/host.h"

namespace plexor {

// A menu item that is a plain tree in memory: what a host without a menu of its own (the
// language server, the tests) gives the plug-in.
class TPlainMenuItem : public IMenuItem {
 public:
  explicit TPlainMenuItem(std::string caption) : caption_(std::move(caption)) {}

  std::string Caption() const override { return caption_; }
  int Count() const override { return static_cast<int>(items_.size()); }
  IMenuItem* Items(int index) const override;
  IMenuItem* Find(const std::string& caption) const override;
  // An index outside the items inserts at the end.
  void Insert(int index, std::unique_ptr<IMenuItem> item) override;
  void Add(std::unique_ptr<IMenuItem> item) override;
  std::unique_ptr<IMenuItem> Remove(IMenuItem* item) override;
  void SetOnClick(TMenuClickEvent handler) override { onClick_ = std::move(handler); }
  void Click() override;
  bool HasClickHandler() const { return static_cast<bool>(onClick_); }

 private:
  std::string caption_;
  std::vector<std::unique_ptr<IMenuItem>> items_;
  TMenuClickEvent onClick_;
};

}  // namespace plexor
