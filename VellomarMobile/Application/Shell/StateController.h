/*
 * Joins lazy storage of shared controllers with the making of view models in one object. A
 * property read looks at its cache field and, while that is empty, runs the matching function in
 * `builders_`, which may read further properties through the root it is given. The `create...`
 * methods implement the builder interfaces and hand their view models to the caller; no field
 * stores one. Ownership runs one way, from the root to its controllers. The root itself must be
 * held by a std::shared_ptr, because it hands itself out through shared_from_this(). Replacement
 * controllers belong in place before the first read that would make the default.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Platform/Foundation/Bundle.h"
#include "Platform/Net/URLSession.h"
#include "Platform/Reactive/Published.h"
#include "VellomarMobile/Application/Shell/AnyStateController.h"

// Declared but not defined here, which is enough for the two-argument `preview()`: it names both
// types only inside std::function signatures taken by reference. Code that builds such a function
// from a lambda needs the full definitions.
struct CurrentUser;
class DataAPI;

// The one composition root of the app. It holds every app-wide controller,
// the view-model and debounce schedulers and the view-model builder, each
// made the first time it is read by the builder handed to the root when it
// was made. Making a root builds nothing: no controller, URL session, queue,
// keychain or settings access exists until some code first asks for it.
//
// View models and controllers receive the root as their dependencies, seen
// through the `Has...` protocols they need; it also is the view-model
// builder. The root owns every controller it made. Controllers that keep
// the root do so without owning it: weakly, or (API, document and image
// controllers, which the root outlives) through an unowned reference.
//
// Make roots with `initial()`, `preview()` or std::make_shared. Used on the
// main thread; the first read of a property is not guarded against a second
// thread.
class StateController : public AnyStateController,
                        public ObservableObject,
                        public std::enable_shared_from_this<StateController> {
 public:
  using Root = std::shared_ptr<StateController>;
  // For a builder that needs nothing from the root. A default-constructed one is empty, and
  // calling an empty std::function throws std::bad_function_call, so a property without a builder
  // must be set before it is read.
  template <class T>
  using Make = std::function<std::shared_ptr<T>()>;
  // The builder borrows the root for the call. A controller that copied this shared_ptr into a
  // field would own the root while the root owns the controller, and neither would ever be
  // destroyed; keep a weak or unowned reference instead.
  template <class T>
  using MakeWithRoot = std::function<std::shared_ptr<T>(const Root&)>;
  // The session and the queue are passed by value, so the builder can move them into the
  // controller it makes. The root has no field for either, so a controller that goes on using the
  // session must keep its own pointer.
  template <class T>
  using MakeWithSession =
      std::function<std::shared_ptr<T>(const Root&, std::shared_ptr<URLSession>, QueueScheduler)>;

  // What makes each property on its first read, in the order the production
  // wiring lists them. The root passes each builder the arguments it takes.
  struct Builders {
    // An aggregate, so a list of builders without names is matched by position. Designated
    // initializers must also follow the declaration order, so moving a field here means moving it
    // in the lists that fill it.
    Make<RotationController> rotationController{};
    // Reading another property of the root from a builder makes that one first. A builder must not
    // read its own property, directly or through a second builder: nothing is cached until it
    // returns, so the inner read would start the same work again.
    MakeWithRoot<AnalyticsController> analyticsController{};
    Make<ConfigurationController> configurationController{};
    Make<SettingsController> settingsController{};
    Make<DateController> dateController{};
    // Receives a Bundle instead of the root, so this builder cannot reach the root's other
    // properties unless it captures them.
    std::function<std::shared_ptr<KeyChainController>(const Bundle&)> keyChainController{};
    Make<LoggingController> loggingController{};
    Make<AlertController> alertController{};
    MakeWithRoot<ToastController> toastController{};
    Make<BiometricsController> biometricsController{};
    MakeWithRoot<SelectorController> selectorController{};
    MakeWithRoot<ActionSheetController> actionSheetController{};
    Make<ApolloController> apolloController{};
    // The controller made here refers back to the root without owning it; `unowned()` gives the
    // builder such a reference, where the Root argument itself would be an owning one.
    MakeWithRoot<APIController> apiController{};
    // Given the root, a new document session and a new "Documents" queue.
    MakeWithSession<DocumentController> documentController{};
    // Given the root, a new image session and a new "Images" queue.
    MakeWithSession<ImageController> imageController{};
    // Given the main queue.
    std::function<std::shared_ptr<KeyboardController>(QueueScheduler)> keyboardController{};
    Make<SpeechRecognitionController> speechRecognitionController{};
    // Has the same type as `debounceQueue` next to it, so exchanging the two in a positional list
    // still compiles. For the controllers such a mix-up fails to compile, because their result
    // types differ.
    std::function<QueueScheduler()> viewModelQueue{};
    // Returns a scheduler by value, so there is no null result to stand for "no queue".
    std::function<QueueScheduler()> debounceQueue{};
    // Given the root, whose settings store keeps the lists.
    MakeWithRoot<SearchRecentRecordsController> recentRecordsController{};
  };

  // Stores the builders; calls none of them.
  StateController(bool preview, Builders builders);
  // Members go in reverse order of declaration, the queues first and the builders after the
  // controllers. This drops the root's share of a controller; one that other code still holds
  // lives on, and its unowned reference to the root must then no longer be used. By this point the
  // weak count behind shared_from_this() has expired, so calling it during destruction throws
  // std::bad_weak_ptr.
  ~StateController() override;

  // A copy would share the cached controllers, and those refer back to the first root, not to the
  // copy. Deleting the copy operations also keeps the compiler from adding move operations, so the
  // address that unowned references rely on stays fixed.
  StateController(const StateController&) = delete;
  StateController& operator=(const StateController&) = delete;

  // A new production root on every call; the scene keeps the one it reads.
  static Root initial();
  // A new design-time root on every call: the production wiring over an
  // in-memory keychain and settings store, so previews never touch the
  // user's own. It registers nothing.
  static Root preview();
  // A design-time root with a user and a session registered with its API
  // controller: `user` is asked first (no user logs out), then
  // `authorization` (no session exits), each once.
  static Root preview(const std::function<std::optional<CurrentUser>()>& user,
                      const std::function<std::optional<DataAPI>()>& authorization);
  // The same with the sample user and a new placeholder session.
  static Root signedInPreview();

  // The root itself, unchanged and with no controller made; design-time
  // code chains these after `preview()`.
  Root withAPIController() { return shared_from_this(); }
  // In `preview()->withAPIController()->withRecentRecordsController()` all three results are
  // shares of one object, not three roots. Both calls need a root that a std::shared_ptr already
  // owns: on a root placed on the stack, shared_from_this() throws std::bad_weak_ptr.
  Root withRecentRecordsController() { return shared_from_this(); }

  // The one const accessor. The property getters are not const, since a first read writes a cache
  // field, so code holding a `const StateController&` can ask for this flag but not for a
  // controller.
  bool isPreview() const override { return isPreview_; }
  // Changes the flag alone. The builders keep the wiring they were given and cached controllers
  // stay, so turning it on does not turn a production root into a design-time one. The flag is a
  // plain bool, so the assignment itself announces nothing to observers.
  void setIsPreview(bool preview) { isPreview_ = preview; }

  // Each property: the cached value, made by its builder on the first read.
  // Setting one replaces the cached value; its builder then never runs.
  std::shared_ptr<AlertController> alertController() override;
  // Returns a share of the controller, not a borrowed pointer: the caller may keep it after the
  // root has been given a replacement, and then goes on using the earlier one.
  std::shared_ptr<AnalyticsController> analyticsController() override;
  // Code that keeps this result must not use it beyond the root's life, because the controller
  // reaches the root through an unowned reference, which does not keep the root alive.
  std::shared_ptr<APIController> apiController() override;
  std::shared_ptr<ApolloController> apolloController() override;
  std::shared_ptr<BiometricsController> biometricsController() override;
  std::shared_ptr<ConfigurationController> configurationController() override;
  std::shared_ptr<DateController> dateController() override;
  // The session and queue exist for the builder's call, so a controller set before the first read
  // makes neither. The limit on the root's life given for the API controller holds here as well.
  std::shared_ptr<DocumentController> documentController() override;
  std::shared_ptr<ImageController> imageController() override;
  std::shared_ptr<KeyboardController> keyboardController() override;
  std::shared_ptr<KeyChainController> keyChainController() override;
  std::shared_ptr<LoggingController> loggingController() override;
  // The lists live in the root's settings store. To run this controller over a substitute store,
  // set the settings controller before this property is first read.
  std::shared_ptr<SearchRecentRecordsController> recentRecordsController() override;
  std::shared_ptr<RotationController> rotationController() override;
  // Made with the root as its delegate (the calendar builder).
  std::shared_ptr<SelectorController> selectorController() override;
  std::shared_ptr<ActionSheetController> actionSheetController() override;
  std::shared_ptr<SettingsController> settingsController() override;
  std::shared_ptr<SpeechRecognitionController> speechRecognitionController() override;
  std::shared_ptr<ToastController> toastController() override;
  // The root itself unless another builder was set.
  std::shared_ptr<ViewModelBuilder> viewModelBuilder() override;
  // Returned by value and held apart from the debounce queue, so replacing one of the two leaves
  // the other as it was.
  QueueScheduler viewModelQueue() override;
  QueueScheduler debounceQueue() override;

  // Replaces the root's own pointer and nothing else. Controllers and view models that already
  // took the old one keep using it, so a substitute reaches all of them only if it is set before
  // they are made.
  void setAlertController(std::shared_ptr<AlertController> controller) override;
  void setAnalyticsController(std::shared_ptr<AnalyticsController> controller) override;
  // A controller passed in here was not made by the root's builder, so whoever makes it must give
  // it a reference to this root that does not own it; an owning one would keep both alive for
  // good.
  void setAPIController(std::shared_ptr<APIController> controller) override;
  void setApolloController(std::shared_ptr<ApolloController> controller) override;
  void setBiometricsController(std::shared_ptr<BiometricsController> controller) override;
  void setConfigurationController(std::shared_ptr<ConfigurationController> controller) override;
  void setDateController(std::shared_ptr<DateController> controller) override;
  void setDocumentController(std::shared_ptr<DocumentController> controller) override;
  void setImageController(std::shared_ptr<ImageController> controller) override;
  void setKeyboardController(std::shared_ptr<KeyboardController> controller) override;
  void setKeyChainController(std::shared_ptr<KeyChainController> controller) override;
  void setLoggingController(std::shared_ptr<LoggingController> controller) override;
  void setRecentRecordsController(
      std::shared_ptr<SearchRecentRecordsController> controller) override;
  void setRotationController(std::shared_ptr<RotationController> controller) override;
  void setSelectorController(std::shared_ptr<SelectorController> controller) override;
  void setActionSheetController(std::shared_ptr<ActionSheetController> controller) override;
  void setSettingsController(std::shared_ptr<SettingsController> controller) override;
  void setSpeechRecognitionController(
      std::shared_ptr<SpeechRecognitionController> controller) override;
  void setToastController(std::shared_ptr<ToastController> controller) override;
  // Do not pass the root itself, although it is a ViewModelBuilder: stored in the owning field it
  // would hold a share of itself and never be destroyed. Using the root needs no call, as it is
  // the default.
  void setViewModelBuilder(std::shared_ptr<ViewModelBuilder> builder) override;
  // Takes a value, so a queue once set can be exchanged for another but not cleared back to "not
  // made yet".
  void setViewModelQueue(QueueScheduler queue) override;
  void setDebounceQueue(QueueScheduler queue) override;

  // The view-model builder.
  std::shared_ptr<RootViewModel> createRootViewModel() override;
  // The root has no field for view models, so the caller must keep the result for as long as it is
  // needed. The handler is taken by value and can be stored; one that captures the returned view
  // model by shared_ptr keeps it alive for as long as the view model keeps the handler.
  std::shared_ptr<SplashScreenViewModel> createSplashScreenViewModel(
      std::function<void()> completionHandler) override;
  // `withPassword` chooses between two forms of one view-model type, so the choice cannot be read
  // from the type of the result.
  std::shared_ptr<UserLoginViewModel> createUserLoginViewModel(
      bool withPassword, std::function<void()> authenticated) override;
  std::shared_ptr<AwaitEmailLinkViewModel> createAwaitEmailLinkViewModel(
      const std::string& email) override;
  // `match` receives a string while `exit` takes no argument, so exchanging two lambdas with those
  // exact parameters fails to compile. The `override` here and on the other methods ties the
  // parameter list to the interface: a change must be made in both places or the build stops.
  std::shared_ptr<PinPadViewModel> createPinPadViewModel(
      PinMode pinMode, const std::string& initialPin, std::function<void(const std::string&)> match,
      std::function<void()> exit) override;
  // Differs from the shorter overload by the leading PinViewState; the arguments after it keep the
  // same order.
  std::shared_ptr<PinPadViewModel> createPinPadViewModel(
      PinViewState pinViewState, PinMode pinMode, const std::string& initialPin,
      std::function<void(const std::string&)> match, std::function<void()> exit) override;
  std::shared_ptr<DashboardViewModel> createDashboardViewModel(
      std::function<void()> completionHandler) override;
  // Takes a dashboard the caller already has, while the overload above it receives nothing but the
  // handler.
  std::shared_ptr<DashboardViewModel> createDashboardViewModel(
      const UserDashboard& dashboard, std::function<void()> completionHandler) override;
  // Declaring this name hides the overloads of the same name in the base, so the using-declaration
  // after it brings them back for callers that hold a StateController. The same pairing recurs
  // below; removing a using-declaration breaks such calls, though calls through the interface
  // still work.
  std::shared_ptr<HomeViewModel> createHomeViewModel(int initialIndex) override;
  using HomeViewModelBuilder::createHomeViewModel;
  std::shared_ptr<TasksViewModel> createTasksViewModel(
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) override;
  using TasksViewModelBuilder::createTasksViewModel;
  // The date is required here, whereas `createCalendarViewModel` accepts none. A caller with an
  // optional date must settle on a value before asking for a page.
  std::shared_ptr<TasksListPageViewModel> createTasksListPageViewModel(std::int64_t pageIndex,
                                                                       Date initialDate) override;
  std::shared_ptr<TasksItemViewModel> createTaskItemViewModel(const TaskItem& task) override;
  // Returns the same type as a real task item, so one list can hold both. The id is all it is
  // given, so the caller has to supply one that suits the list.
  std::shared_ptr<TasksItemViewModel> createTaskItemPlaceholder(std::int64_t id) override;
  std::shared_ptr<JobsViewModel> createJobsViewModel(
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) override;
  using JobsViewModelBuilder::createJobsViewModel;
  std::shared_ptr<FoldersViewModel> createFoldersViewModel(
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) override;
  using FoldersViewModelBuilder::createFoldersViewModel;
  std::shared_ptr<CalendarViewModel> createCalendarViewModel(
      CalendarViewMode mode, std::optional<Date> initialDate) override;
  using CalendarViewModelBuilder::createCalendarViewModel;
  std::shared_ptr<AvatarViewModel> createAvatarViewModel(
      const AvatarConfiguration& configuration) override;
  // Accepts an absent url as std::nullopt, so a caller need not test for one before calling.
  std::shared_ptr<AvatarViewModel> createAvatarViewModel(
      const std::optional<std::string>& url) override;
  using AvatarViewModelBuilder::createAvatarViewModel;
  std::shared_ptr<MultiAvatarViewModel> createMultiAvatarViewModel(
      const std::vector<AvatarConfiguration>& configurations) override;
  // Candidate and contact share this name, and the type argument of the key picks the overload at
  // compile time. Company and job keys have methods of their own names below, yet all four return
  // the same card type.
  std::shared_ptr<RecordDetailHeaderCardViewModel> createRecordDetailHeaderCardViewModel(
      const SearchRecordKey<VellomarAPI::SearchRecordType::candidate>& searchRecord) override;
  std::shared_ptr<RecordDetailHeaderCardViewModel> createRecordDetailHeaderCardViewModel(
      const SearchRecordKey<VellomarAPI::SearchRecordType::contact>& searchRecord) override;
  std::shared_ptr<RecordDetailHeaderCardViewModel> createCompanyDetailHeaderCardViewModel(
      const SearchRecordKey<VellomarAPI::SearchRecordType::company>& searchRecord) override;
  std::shared_ptr<RecordDetailHeaderCardViewModel> createJobDetailHeaderCardViewModel(
      const SearchRecordKey<VellomarAPI::SearchRecordType::job>& searchRecord) override;
  // The placeholder key comes first here and the second string is the text itself. The cell
  // methods after it start with the title key, so arguments copied from one to the other compile
  // but land in the wrong places.
  std::shared_ptr<DetailDescriptionCellViewModel> createDetailDescriptionCellViewModel(
      const std::string& placeholderKey, const std::string& text,
      DetailDescriptionItemType type) override;
  using DetailCellViewModelBuilder::createDetailDescriptionCellViewModel;
  // Both keys are strings, so the compiler cannot notice an exchange: the title key goes first,
  // then the placeholder key, as in the other cell methods that take the pair.
  std::shared_ptr<DetailTextCellViewModel> createDetailTextCellViewModel(
      const std::string& titleKey, const std::string& placeholderKey,
      DetailTextItemType type) override;
  std::shared_ptr<DetailActiveItemCellViewModel> createDetailActiveItemCellViewModel(
      const std::string& titleKey, const std::string& placeholderKey,
      DetailActiveItemType type) override;
  std::shared_ptr<DetailSocialMediaCellViewModel> createDetailSocialMediaCellViewModel(
      const std::string& titleKey, const std::string& placeholderKey) override;
  std::shared_ptr<DetailItemCellViewModel> createDetailItemCellViewModel(
      const std::string& titleKey, const std::string& placeholderKey) override;
  std::shared_ptr<DetailWrappingCellViewModel> createDetailWrappingCellViewModel(
      const std::string& titleKey, const std::string& placeholderKey,
      DetailWrappingItemType type) override;
  std::shared_ptr<DetailRecruitersCellViewModel> createDetailRecruitersCellViewModel(
      const std::string& titleKey, const std::string& placeholderKey) override;
  std::shared_ptr<DetailCustomFieldsCellViewModel> createDetailCustomFieldsCellViewModel(
      const std::string& titleKey, const std::string& placeholderKey) override;
  // Takes a title and a value rather than keys, unlike the neighbouring cell methods.
  std::shared_ptr<DetailCustomFieldViewModel> createDetailCustomFieldViewModel(
      const std::string& title, const std::string& value) override;
  // The result is a list of cells. `createDetailFolderViewModel`, whose name differs by one
  // letter, returns a single view model. The optional lets an absent list be told apart from an
  // empty one.
  std::vector<std::shared_ptr<DetailTextCellViewModel>> createDetailFoldersViewModel(
      const std::optional<std::vector<Folder>>& folders) override;
  // Shares its name with the later overload that begins with a subtitle. This one turns an
  // optional list into cells; the other returns one view model built around finished field view
  // models. The arguments alone decide which is called.
  std::vector<std::shared_ptr<DetailCustomFieldsCellViewModel>> createDetailCustomFieldsViewModel(
      const std::optional<std::vector<CustomField>>& customFields) override;
  std::vector<std::shared_ptr<DetailItemCellViewModel>> createDetailHiringManagerPortalViewModel(
      bool isInvited) override;
  // Work type, salary and fee may be absent independently of one another, while the number of jobs
  // and the fallback currency code must always be given.
  std::vector<std::shared_ptr<DetailItemCellViewModel>> createDetailFeesViewModel(
      const std::optional<WorkType>& workType, const std::optional<JobSalary>& salary,
      const std::optional<JobFee>& fee, std::int64_t numberOfJobs,
      const std::string& defaultCurrencyCode) override;
  std::vector<std::shared_ptr<DetailItemCellViewModel>> createDetailCandidateDatesViewModel(
      const std::optional<WorkType>& workType, const std::optional<JobDuration>& duration,
      const std::optional<JobSalary>& salary, const std::optional<JobStart>& jobStart,
      const std::optional<Date>& endDate, const std::optional<JobWorkShift>& workShift) override;
  // The two dates have the same type and stand side by side, so an exchange compiles: start first,
  // then end. Either may be absent.
  std::vector<std::shared_ptr<DetailItemCellViewModel>> createDetailWorkShiftViewModel(
      const std::optional<Date>& startDate, const std::optional<Date>& endDate,
      const std::optional<JobWorkShift>& workShift) override;
  // The image is a shared_ptr and the title an optional, so the types allow both to be missing.
  std::shared_ptr<DetailPhotoViewModel> createDetailPhotoViewModel(
      const std::optional<std::string>& title, const std::shared_ptr<UIImage>& image,
      const Presenting& presentingViewModel) override;
  std::shared_ptr<DetailSummaryViewModel> createDetailSummaryViewModel(
      const std::string& title, const std::string& subtitle, const std::string& summaryHTML,
      const SearchItem& searchItem, const FloatingActions& floatingActionItems,
      const Presenting& presentingViewModel) override;
  std::shared_ptr<DetailEmailViewModel> createDetailEmailViewModel(
      const std::string& subtitle, const std::string& sectionTitle, const std::string& mainEmail,
      const std::vector<std::string>& otherEmails, const SearchItem& searchItem,
      const FloatingActions& floatingActionItems, const Presenting& presentingViewModel) override;
  // Wants its field view models ready made, so `createDetailCustomFieldViewModel` is called for
  // the fields first and the results are passed in here.
  std::shared_ptr<DetailCustomFieldsViewModel> createDetailCustomFieldsViewModel(
      const std::string& subtitle, const std::string& sectionTitle,
      const std::vector<std::shared_ptr<DetailCustomFieldViewModel>>& customFields,
      const SearchItem& searchItem, const FloatingActions& floatingActionItems,
      const Presenting& presentingViewModel) override;
  std::shared_ptr<DetailFolderViewModel> createDetailFolderViewModel(
      const std::string& subtitle, const SearchItem& searchItem,
      const FloatingActions& floatingActionItems, const Presenting& presentingViewModel) override;
  std::shared_ptr<DetailSkillsViewModel> createDetailSkillsViewModel(
      const std::string& subtitle, const std::vector<SkillCategory>& skillCategories,
      const SearchItem& searchItem, const FloatingActions& floatingActionItems,
      const Presenting& presentingViewModel) override;
  std::shared_ptr<DetailCareerUpdateViewModel> createDetailCareerUpdateViewModel(
      const std::string& subtitle, const CareerUpdate& careerUpdate, const SearchItem& searchItem,
      const FloatingActions& floatingActionItems, const Presenting& presentingViewModel) override;
  std::shared_ptr<DetailSuitabilityViewModel> createDetailSuitabilityViewModel(
      const std::string& subtitle, const Suitability& suitability, const SearchItem& searchItem,
      const FloatingActions& floatingActionItems, const Presenting& presentingViewModel) override;
  std::shared_ptr<DetailVideoViewModel> createDetailVideoViewModel(
      const std::optional<std::string>& title, const std::string& videoLink,
      const Presenting& presentingViewModel) override;
  std::shared_ptr<DetailResumeViewModel> createDetailResumeViewModel(
      const std::string& subtitle, const std::string& resumeUrl,
      const Presenting& presentingViewModel) override;
  // Four strings in a row: subtitle, section title, phone, fax. No exchange among them is caught
  // by the compiler, so check the order at the call.
  std::shared_ptr<DetailPhoneViewModel> createDetailPhoneViewModel(
      const std::string& subtitle, const std::string& sectionTitle, const std::string& phoneNumber,
      const std::string& faxNumber, const SearchItem& searchItem,
      const FloatingActions& floatingActionItems, const Presenting& presentingViewModel) override;
  std::shared_ptr<DetailLocationsViewModel> createDetailLocationsViewModel(
      const std::string& subtitle, const std::vector<Address>& locations,
      const SearchItem& searchItem, const FloatingActions& floatingActionItems,
      const Presenting& presentingViewModel) override;
  std::shared_ptr<DetailSubsidiariesViewModel> createDetailSubsidiariesViewModel(
      const std::string& subtitle, const std::vector<ProjectedCompany>& subsidiaries,
      const SearchItem& searchItem, const FloatingActions& floatingActionItems,
      const Presenting& presentingViewModel) override;
  std::shared_ptr<DetailCompanyTermsViewModel> createDetailCompanyTermsViewModel(
      const std::string& subtitle, const std::optional<CompanyAttachment>& termsAttachment,
      const SearchItem& searchItem, const FloatingActions& floatingActionItems,
      const Presenting& presentingViewModel) override;
  // The count and the job id are both std::int64_t, so exchanging them compiles: with 12 matches
  // for job 4071 the call passes 12 before the skill tags and 4071 after them.
  std::shared_ptr<DetailCandidateMatchesViewModel> createDetailCandidateMatchesViewModel(
      const std::string& subtitle, std::int64_t matchingCandidateCount,
      const JobSkillTags& skillTags, std::int64_t jobId, const SearchItem& searchItem,
      const FloatingActions& floatingActionItems, const Presenting& presentingViewModel) override;
  std::shared_ptr<DetailOtherContactsViewModel> createDetailOtherContactsViewModel(
      const std::string& subtitle, const std::vector<ProjectedContact>& otherContacts,
      const SearchItem& searchItem, const FloatingActions& floatingActionItems,
      const Presenting& presentingViewModel) override;
  std::shared_ptr<DetailComplianceViewModel> createDetailComplianceViewModel(
      const std::string& subtitle, const JobQualifier& compliance, const SearchItem& searchItem,
      const FloatingActions& floatingActionItems, const Presenting& presentingViewModel) override;
  // Every record kind's screen and tabs (see RecordDetailViewModelBuilder.h).
  std::shared_ptr<CandidateDetailViewModel> createCandidateDetailViewModel(
      const SearchCandidate& searchCandidate, const Presenting& presentingViewModel) override;
  using ViewModelBuilder::createCandidateDetailViewModel;
  std::shared_ptr<CandidateDetailHomePageViewModel> createCandidateDetailHomePageViewModel(
      const SearchItem& searchItem, std::int64_t pageIndex) override;
  // Unlike the home and documents pages, this one receives no search item, so nothing in the call
  // itself ties the page to a record.
  std::shared_ptr<CandidateDetailNotesPageViewModel> createCandidateDetailNotesPageViewModel(
      std::int64_t pageIndex) override;
  std::shared_ptr<CandidateDetailDocumentsPageViewModel>
  createCandidateDetailDocumentsPageViewModel(const SearchItem& searchItem,
                                              std::int64_t pageIndex) override;
  // Returned by value, so the caller owns its copy; the four record kinds have separate
  // configuration types that cannot be mixed up.
  CandidateDetailHomeConfiguration createCandidateDetailHomeConfiguration() override;
  std::shared_ptr<CompanyDetailViewModel> createCompanyDetailViewModel(
      const SearchCompany& searchCompany, const Presenting& presentingViewModel) override;
  using ViewModelBuilder::createCompanyDetailViewModel;
  std::shared_ptr<CompanyDetailHomePageViewModel> createCompanyDetailHomePageViewModel(
      const SearchItem& searchItem, std::int64_t pageIndex) override;
  std::shared_ptr<CompanyDetailNotesPageViewModel> createCompanyDetailNotesPageViewModel(
      std::int64_t pageIndex) override;
  std::shared_ptr<CompanyDetailDocumentsPageViewModel> createCompanyDetailDocumentsPageViewModel(
      const SearchItem& searchItem, std::int64_t pageIndex) override;
  CompanyDetailHomeConfiguration createCompanyDetailHomeConfiguration() override;
  std::shared_ptr<ContactDetailViewModel> createContactDetailViewModel(
      const SearchContact& searchContact, const Presenting& presentingViewModel) override;
  using ViewModelBuilder::createContactDetailViewModel;
  std::shared_ptr<ContactDetailHomePageViewModel> createContactDetailHomePageViewModel(
      const SearchItem& searchItem, std::int64_t pageIndex) override;
  std::shared_ptr<ContactDetailNotesPageViewModel> createContactDetailNotesPageViewModel(
      std::int64_t pageIndex) override;
  std::shared_ptr<ContactDetailDocumentsPageViewModel> createContactDetailDocumentsPageViewModel(
      const SearchItem& searchItem, std::int64_t pageIndex) override;
  ContactDetailHomeConfiguration createContactDetailHomeConfiguration() override;
  std::shared_ptr<JobDetailViewModel> createJobDetailViewModel(
      const SearchJob& searchJob, const Presenting& presentingViewModel) override;
  using ViewModelBuilder::createJobDetailViewModel;
  std::shared_ptr<JobDetailHomePageViewModel> createJobDetailHomePageViewModel(
      const SearchItem& searchItem, std::int64_t pageIndex) override;
  std::shared_ptr<JobDetailNotesPageViewModel> createJobDetailNotesPageViewModel(
      std::int64_t pageIndex) override;
  std::shared_ptr<JobDetailDocumentsPageViewModel> createJobDetailDocumentsPageViewModel(
      const SearchItem& searchItem, std::int64_t pageIndex) override;
  JobDetailHomeConfiguration createJobDetailHomeConfiguration() override;
  // Candidates alone have a resume page; the other three kinds stop at home, notes and documents.
  std::shared_ptr<CandidateDetailResumePageViewModel> createCandidateDetailResumePageViewModel(
      std::int64_t pageIndex) override;
  std::vector<std::shared_ptr<DetailItemCellViewModel>> createCandidateDetailListIdealViewModel(
      const EmploymentType& employmentType, const std::string& defaultCurrencyCode) override;
  std::vector<std::shared_ptr<DetailTextCellViewModel>> createCandidateDetailContactRecordViewModel(
      const std::optional<ProjectedContact>& contact) override;
  std::vector<std::shared_ptr<DetailTextCellViewModel>> createCandidateDetailCareerUpdateViewModel(
      const CareerUpdate& careerUpdate) override;
  std::vector<std::shared_ptr<DetailTextCellViewModel>> createDetailCandidateRecordViewModel(
      const std::optional<ProjectedCandidate>& candidate) override;
  // The primary record may be absent, which lets a task be started without one. Editing goes
  // through the next method, which needs an existing item view model instead.
  std::shared_ptr<TaskEntryViewModel> createTaskEntryCreateViewModel(
      const std::optional<TaskPrimaryRecord>& primaryRecord,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) override;
  std::shared_ptr<TaskEntryViewModel> createTaskEntryEditViewModel(
      const std::shared_ptr<TasksItemViewModel>& taskItem,
      std::function<void()> onEmptyUpdateResponse,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) override;
  std::shared_ptr<TaskDetailViewModel> createTaskDetailViewModel(
      const std::shared_ptr<TasksItemViewModel>& item,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) override;
  using TasksViewModelBuilder::createTaskDetailViewModel;
  using TasksViewModelBuilder::createTaskEntryCreateViewModel;
  // Not const, so it too is out of reach through a const root.
  bool isAgency() override;
  std::shared_ptr<SettingsViewModel> createSettingsViewModel(
      const User& user, std::function<void()> onDismissed,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) override;
  using SettingsViewModelBuilder::createSettingsViewModel;
  std::shared_ptr<SettingsUserCardViewModel> createSettingsUserCardViewModel(
      const User& user) override;
  std::shared_ptr<SettingsAppSettingsViewModel> createSettingsAppSettingsViewModel() override;
  std::shared_ptr<SettingsSupportViewModel> createSettingsSupportViewModel() override;
  std::shared_ptr<PinSettingsViewModel> createPinSettingsViewModel(
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) override;
  using SettingsViewModelBuilder::createPinSettingsViewModel;
  std::shared_ptr<InterviewsListPageViewModel> createInterviewsListPageViewModel(
      std::int64_t pageIndex, Date initialDate) override;
  std::shared_ptr<InterviewsItemViewModel> createInterviewItemViewModel(
      const InterviewItem& item) override;
  // As with tasks, the placeholder has the type of a real item and knows nothing but its id.
  std::shared_ptr<InterviewsItemViewModel> createInterviewItemPlaceholder(std::int64_t id) override;
  std::shared_ptr<InterviewDetailViewModel> createInterviewDetailViewModel(
      const std::shared_ptr<InterviewsItemViewModel>& item,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) override;
  using InterviewsViewModelBuilder::createInterviewDetailViewModel;
  std::shared_ptr<InterviewItemContactViewModel> createInterviewItemContactViewModel(
      const InterviewContact& contact) override;
  std::shared_ptr<AddAssigneesViewModel> createAddAssigneesViewModel(
      const std::vector<TaskAssignee>& initialAssignees,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) override;
  using TaskPickersViewModelBuilder::createAddAssigneesViewModel;
  std::shared_ptr<TaskRecordTypeSelectorViewModel> createTaskRecordTypeSelectorViewModel(
      SelectRecordType selectRecordType,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) override;
  using TaskPickersViewModelBuilder::createTaskRecordTypeSelectorViewModel;
  // Two of the arguments have similar names but different types, SelectRecordType and
  // TaskRecordType; their order is fixed by the interface.
  std::shared_ptr<TaskRecordsSelectorViewModel> createTaskRecordsSelectorViewModel(
      const std::optional<TaskPrimaryRecord>& primaryRecord,
      const std::vector<AnyTaskRecord>& taskRecordItems, SelectRecordType selectRecordType,
      TaskRecordType taskRecordType,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) override;
  using TaskPickersViewModelBuilder::createTaskRecordsSelectorViewModel;
  std::shared_ptr<DocumentsItemViewModel> createDocumentsItemViewModel(
      const DocumentAttachment& attachment) override;
  std::shared_ptr<AddDocumentViewModel> createAddDocumentViewModel(
      const std::string& subtitle, const URL& fileURL, VellomarAPI::SearchRecordType entityType,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) override;
  using DocumentViewModelBuilder::createAddDocumentViewModel;
  // An int followed by a double, and each converts to the other without an error. A call that
  // exchanges them, such as (0.5, 3, presenter), still compiles: the minimum length becomes 0 and
  // the interval 3.0.
  std::shared_ptr<SearchesViewModel> createSearchesViewModel(
      int minSearchTermLength, double debounceInterval,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) override;
  using SearchesViewModelBuilder::createSearchesViewModel;
  std::shared_ptr<SearchesAllRecordsViewModel> createSearchesAllRecordsViewModel(
      std::int64_t pageIndex) override;
  std::shared_ptr<SearchesCandidatesViewModel> createSearchesCandidatesViewModel(
      std::int64_t pageIndex) override;
  std::shared_ptr<SearchesContactsViewModel> createSearchesContactsViewModel(
      std::int64_t pageIndex) override;
  std::shared_ptr<SearchesCompaniesViewModel> createSearchesCompaniesViewModel(
      std::int64_t pageIndex) override;
  std::shared_ptr<SearchesJobsViewModel> createSearchesJobsViewModel(
      std::int64_t pageIndex) override;
  // This and the next three overloads are chosen at compile time by the record type in the key.
  // The SearchRecord overloads serve callers whose C++ type does not name the kind.
  std::shared_ptr<SearchesItemViewModel> createSearchesItemViewModel(
      const SearchRecordKey<VellomarAPI::SearchRecordType::candidate>& key) override;
  std::shared_ptr<SearchesItemViewModel> createSearchesItemViewModel(
      const SearchRecordKey<VellomarAPI::SearchRecordType::contact>& key) override;
  std::shared_ptr<SearchesItemViewModel> createSearchesItemViewModel(
      const SearchRecordKey<VellomarAPI::SearchRecordType::company>& key) override;
  std::shared_ptr<SearchesItemViewModel> createSearchesItemViewModel(
      const SearchRecordKey<VellomarAPI::SearchRecordType::job>& key) override;
  std::shared_ptr<SearchesItemViewModel> createSearchesItemViewModel(
      const SearchRecord& record) override;
  // Adds the search-all flag and the card action to the plain record overload. They come as a
  // pair: no overload takes just one of them.
  std::shared_ptr<SearchesItemViewModel> createSearchesItemViewModel(
      const SearchRecord& record, bool isSearchAll, SearchesCardAction cardAction) override;
  std::shared_ptr<SelectorItemViewModel> createSelectorItemViewModel(
      const SelectableItem& item, SelectorItemType selectorItemType) override;
  // Gives back a plain value, not a view model. The item is taken by reference, so a caller
  // holding a shared_ptr must make sure it is not null before dereferencing it.
  TaskPrimaryRecord createTaskPrimaryRecord(const SearchesItemViewModel& searchesItem) override;

  // The root as a controller's dependencies when the root owns that
  // controller: a reference that does not keep the root alive, so the two
  // do not keep each other.
  Unowned<StateController> unowned() { return Unowned<StateController>(*this); }

 private:
  // Static because no root exists yet. It returns a Root, so what the caller receives is already
  // owned by a shared_ptr, as shared_from_this() requires.
  static Root createStateController(bool preview);

  bool isPreview_;
  // Kept for the life of the root, along with whatever the functions capture. A builder must not
  // capture the Root it belongs to, since the root would then own itself through this field; that
  // is why the root arrives as an argument.
  Builders builders_;

  // In this and the other controller fields null means "not made yet", and no separate flag
  // exists. A builder should therefore return a real object, and a setter should be given one: a
  // stored null looks just like a property that was never read.
  std::shared_ptr<AlertController> alertController_;
  std::shared_ptr<AnalyticsController> analyticsController_;
  // The root's share of a controller that points back without owning. The document and image
  // fields below follow the same rule.
  std::shared_ptr<APIController> apiController_;
  std::shared_ptr<ApolloController> apolloController_;
  std::shared_ptr<BiometricsController> biometricsController_;
  std::shared_ptr<ConfigurationController> configurationController_;
  std::shared_ptr<DateController> dateController_;
  std::shared_ptr<DocumentController> documentController_;
  std::shared_ptr<ImageController> imageController_;
  std::shared_ptr<KeyboardController> keyboardController_;
  std::shared_ptr<KeyChainController> keyChainController_;
  std::shared_ptr<LoggingController> loggingController_;
  std::shared_ptr<SearchRecentRecordsController> recentRecordsController_;
  std::shared_ptr<RotationController> rotationController_;
  std::shared_ptr<SelectorController> selectorController_;
  std::shared_ptr<ActionSheetController> actionSheetController_;
  std::shared_ptr<SettingsController> settingsController_;
  std::shared_ptr<SpeechRecognitionController> speechRecognitionController_;
  std::shared_ptr<ToastController> toastController_;
  // The one cache field without a partner in `Builders`. Null here stands for the root itself,
  // which keeps the default from becoming an owning reference from the root to itself.
  std::shared_ptr<ViewModelBuilder> viewModelBuilder_;
  // QueueScheduler is held by value, so the optional supplies the "not made yet" state that null
  // gives the pointers above.
  std::optional<QueueScheduler> viewModelQueue_;
  std::optional<QueueScheduler> debounceQueue_;
};
